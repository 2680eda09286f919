#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Content/Codec.h"
#include "Engine/Core/Task.h"

namespace Zorvane {

/// Keeps one JSON record under each key. A record is any type with a codec, as a rule a struct with a `Describe`.
class IDataManager {
public:
    virtual ~IDataManager() = default;

    virtual Engine::Task<> Initialize() = 0;

    /// The record's text; empty for a missing key.
    virtual std::string GetText(std::string_view key) const = 0;
    virtual void SetText(std::string_view key, std::string text) = 0;

    /// Hands the record's text to `read`, without a copy where the store allows it; empty for a missing key.
    virtual void ReadText(std::string_view key, const std::function<void(std::string_view)>& read) const {
        read(GetText(key));
    }
    /// Gives the record's text to another key, without a copy where the store allows it, and empties the record.
    virtual void MoveText(std::string_view from, std::string_view to) {
        SetText(to, GetText(from));
        SetText(from, {});
    }

    /// `defaultValue` applies only to a missing or empty record: a member that the text lacks keeps the value that
    /// `T` gives it. A text that does not parse throws.
    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        const std::string text = GetText(key);
        return text.empty() ? std::move(defaultValue) : Engine::FromJsonText<T>(text, Engine::JsonSource::Kind::Record);
    }

    /// How a service loads its record: as `Get`, but a bad text is logged, kept under "<key>.bad" and replaced by the
    /// default, so that it cannot break every later launch.
    template <class T>
    T Load(std::string_view key, T defaultValue) {
        try {
            return Get(key, defaultValue);
        } catch (const Engine::ContentError& error) {
            SetAside(key, error);
            return defaultValue;
        }
    }

    /// As `Load`, and a record that breaks a rule of its own, for which `isSound` answers false, is set aside too.
    template <class T, class Check>
    T Load(std::string_view key, T defaultValue, Check isSound, std::string_view rule) {
        try {
            T value = Get(key, defaultValue);
            if (isSound(value)) {
                return value;
            }
            SetAside(key, Engine::ContentError(std::string(rule)));
        } catch (const Engine::ContentError& error) {
            SetAside(key, error);
        }
        return defaultValue;
    }

    /// As `Load`, and a record that breaks a rule of its own is mended where it does: `mend` answers whether it had
    /// to. The text as it was is then kept aside, and the mended record is read and saved in its place.
    template <class T, class Mend>
    T LoadMended(std::string_view key, T defaultValue, Mend mend, std::string_view rule) {
        try {
            T value = Get(key, defaultValue);
            if (mend(value)) {
                SetAside(key, Engine::ContentError(std::string(rule)));
                Set(key, value);
            }
            return value;
        } catch (const Engine::ContentError& error) {
            SetAside(key, error);
        }
        return defaultValue;
    }

    /// As `Load`, and however long the text, no list or map of the record gets more than its first `mostEntries`.
    /// A record that had more is kept aside as it was, and the shortened one is saved in its place.
    template <class T>
    T LoadCut(std::string_view key, T defaultValue, std::size_t mostEntries) {
        try {
            bool cut = false;
            std::optional<T> value;
            ReadText(key, [&](std::string_view text) {
                value = text.empty()
                            ? defaultValue
                            : Engine::FromJsonText<T>(text, Engine::JsonSource::Kind::Record, mostEntries, cut);
            });
            if (cut) {
                SetAside(key,
                         Engine::ContentError(fmt::format(
                             "it has a list of more than {} entries, of which only the first are kept", mostEntries)));
                Set(key, *value);
            }
            return std::move(*value);
        } catch (const Engine::ContentError& error) {
            SetAside(key, error);
        }
        return defaultValue;
    }

    template <class T>
    void Set(std::string_view key, const T& value) {
        SetText(key, Engine::ToJsonText(value));
    }

private:
    /// Keeps the record's text under the first free aside key, as it is, and empties the record.
    void SetAside(std::string_view key, const std::exception& error);
};

}  // namespace Zorvane
