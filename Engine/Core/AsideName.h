#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// The name that something unreadable is kept under: the first that `taken` says is free of `name` + ".bad-1",
/// ".bad-2" and so on, or with `plainFirst` of ".bad", ".bad-2" and so on. Files moved aside count from ".bad-1";
/// records kept aside under another key begin with ".bad".
std::string AsideName(std::string_view name, const std::function<bool(const std::string&)>& taken,
                      bool plainFirst = false);

/// The first free ".bad-N" beside `path`, counting from 1: a name that nothing, not even a dangling link, holds.
std::string AsideFileName(const std::string& path);

}  // namespace Engine
