#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

/// The calls waiting for their moment in scaled game time. Reached through `Time::Delay` and `Component::CallLater`.
class TimedCalls {
public:
    struct Request {
        const Object* owner = nullptr;  ///< An owner cancels its calls when it is destroyed.
        std::string key;
        float delay = 0;                ///< Game seconds.
        std::optional<float> interval;  ///< Set for a repeating call, which runs at most once a frame.
        std::function<void()> action;
    };

    void Add(Request request);

    /// Cancels the owner's calls with that key, or all of them for an empty key.
    void Cancel(const Object& owner, std::string_view key);
    bool IsPending(const Object& owner, std::string_view key) const;

    /// Runs what is due, earliest first. A call never runs in the frame that asked for it.
    void RunDue();

private:
    struct Call : Request {
        double due;          ///< Game seconds since the start, as `Time::Now`.
        std::int64_t frame;  ///< The frame that asked for it.
        bool ended = false;

        bool Matches(const Object& wantedOwner, std::string_view wantedKey) const;
    };

    std::vector<std::shared_ptr<Call>> _calls;
};

}  // namespace Engine
