#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

/// The moments of a frame at which systems work, in order. Components update after `Physics` (followed by the timed
/// calls) and late-update after `Animation`; objects are destroyed after `Layout`.
enum class FramePhase {
    Input,
    Physics,  ///< Once for each fixed step that is due: not in every frame, and several times in some.
    Animation,
    Layout,
    EndOfFrame,
};

/// Something shared that works every frame, from the first time it is asked for.
class System {
public:
    virtual ~System() = default;

    virtual void OnPhase(FramePhase) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// The scenes and the unfinished tasks are gone, and everything shared still exists.
    virtual void OnQuit() {}
};

namespace Detail {

std::size_t NewSharedSlot();
void* FindShared(std::size_t slot);
void AddShared(std::size_t slot, std::shared_ptr<void> value, System* system);

}  // namespace Detail

/// The running application's one `T`, made on first use and gone with the application. Use it in place of a static
/// variable, so that every test starts afresh.
template <class T>
T& Shared() {
    static const std::size_t slot = Detail::NewSharedSlot();
    if (void* existing = Detail::FindShared(slot)) {
        return *static_cast<T*>(existing);
    }
    const auto made = std::make_shared<T>();
    if constexpr (std::is_base_of_v<System, T>) {
        Detail::AddShared(slot, made, made.get());
    } else {
        Detail::AddShared(slot, made, nullptr);
    }
    return *made;
}

}  // namespace Engine
