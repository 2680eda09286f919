#include "Runtime/Core/TaskUtils.h"

#include "Engine/Core/Time.h"

namespace Zorvane {
namespace {

using Engine::Task;

/// One of the two branches of a time-out. The first to get through claims the right to call back.
Task<> Branch(Task<> awaited, std::shared_ptr<bool> claimed, std::function<void()> callback) {
    try {
        co_await awaited;
        if (!std::exchange(*claimed, true) && callback) {
            callback();
        }
    } catch (...) {
        Engine::Log::Exception();
    }
}

}  // namespace

Task<> TaskUtils::WaitForSeconds(float seconds) {
    return Engine::Time::Delay(seconds);
}

Task<> TaskExtensions::AddTimeOut(Task<> task, float timeOut, std::function<void()> onTimeOut,
                                  std::function<void()> onCompleted) {
    const auto claimed = std::make_shared<bool>(false);
    return Engine::WhenAny({Branch(std::move(task), claimed, std::move(onCompleted)),
                            Branch(TaskUtils::WaitForSeconds(timeOut), claimed, std::move(onTimeOut))});
}

}  // namespace Zorvane
