#pragma once

#include <concepts>
#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "Engine/Core/Task.h"

namespace Zorvane {

template <class T = void>
class Result;

/// The outcome of an operation that can fail in an expected way. Misuse throws instead.
template <>
class Result<void> {
public:
    static Result Ok() { return {true, {}}; }
    static Result Fail(std::string message) { return {false, std::move(message)}; }

    /// The first failure, or a success.
    static Result Combine(std::span<const Result> results);

    bool Success() const { return _success; }
    bool Failure() const { return !_success; }

    /// A message for people; empty on success.
    const std::string& Error() const { return _error; }

    std::tuple<bool, std::string> Deconstruct() const { return {_success, _error}; }

protected:
    Result(bool success, std::string error) : _success(success), _error(std::move(error)) {}

private:
    bool _success;
    std::string _error;
};

/// A `Result` with a value, which on failure is `T`'s default.
template <class T>
class Result : public Result<> {
public:
    static Result Ok(T value) { return {std::move(value), true, {}}; }
    static Result Fail(std::string message) { return {T{}, false, std::move(message)}; }

    const T& Value() const { return _value; }
    T GetValueOrDefault(T defaultValue) const { return Success() ? _value : std::move(defaultValue); }

    std::tuple<bool, std::string, T> Deconstruct() const { return {Success(), Error(), _value}; }

private:
    Result(T value, bool success, std::string error) : Result<>(success, std::move(error)), _value(std::move(value)) {}

    T _value;
};

namespace ResultExtensions {

/// Runs `step` only after a success; a failure is passed on unchanged. A step that answers nothing counts as a success.
template <std::invocable Step>
    requires std::is_void_v<std::invoke_result_t<Step>> || std::convertible_to<std::invoke_result_t<Step>, Result<>>
Result<> OnSuccess(const Result<>& result, Step step) {
    if (result.Failure()) {
        return result;
    }
    if constexpr (std::is_void_v<std::invoke_result_t<Step>>) {
        step();
        return Result<>::Ok();
    } else {
        return step();
    }
}

/// The same for a step that answers a task.
template <std::invocable Step>
    requires std::convertible_to<std::invoke_result_t<Step>, Engine::Task<>>
Engine::Task<Result<>> OnSuccess(Result<> result, Step step) {
    if (result.Failure()) {
        co_return result;
    }
    if constexpr (std::same_as<std::invoke_result_t<Step>, Engine::Task<>>) {
        co_await step();
        co_return Result<>::Ok();
    } else {
        co_return co_await step();
    }
}

}  // namespace ResultExtensions
}  // namespace Zorvane
