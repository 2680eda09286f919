#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Zorvane::Internal {

/// Orders an asset's list of templates by object name, keeping only the first of each repeated one.
template <std::derived_from<Engine::Component> T>
void SortTemplates(std::vector<Engine::Ref<T>>& templates) {
    std::vector<Engine::Ref<T>> distinct;
    for (const Engine::Ref<T>& item : templates) {
        if (std::ranges::find(distinct, item) == distinct.end()) {
            distinct.push_back(item);
        }
    }
    std::ranges::stable_sort(distinct, {}, [](const Engine::Ref<T>& item) { return item->Owner().Name(); });
    templates = std::move(distinct);
}

}  // namespace Zorvane::Internal
