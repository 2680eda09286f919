#pragma once

#include <string>
#include <string_view>

#include "Engine/Content/Codec.h"
#include "Engine/Core/Log.h"
#include "Runtime/Core/Result.h"

/// JSON with type names, for polymorphic data from outside the game. A place declared as `shared_ptr<Interface>` takes
/// its type from "$type", which can only pick a type that fits and whose `Describe` gives it that `Tag`.
namespace Zorvane::JsonUtils {

/// The "$type" text of one of the framework's types, from its full name.
inline std::string TypeTag(std::string_view fullName) {
    return std::string(fullName) + ", Zorvane.Extension.Runtime";
}

/// Never throws for bad input: that is logged and answered as a failure.
template <class T>
Result<T> FromJson(std::string_view json) {
    if (json.empty()) {
        return Result<T>::Fail("Json is null or empty.");
    }
    try {
        return Result<T>::Ok(Engine::FromJsonText<T>(json, Engine::JsonSource::Kind::Outside));
    } catch (const Engine::ContentError& error) {
        Engine::Log::Exception();
        return Result<T>::Fail(error.what());
    }
}

/// A root object always carries its "$type".
template <class T>
std::string ToJson(const T& value) {
    return Engine::Detail::WriteText(true, [&](Engine::JsonWriter writer) {
        if constexpr (Engine::Described<T>) {
            writer.WriteObject(&value, Engine::TypeOf<T>(), nullptr);
        } else {
            Engine::WriteValue(value, writer);
        }
    });
}

template <class T>
std::string ToJson(const std::shared_ptr<T>& value) {
    return Engine::Detail::WriteText(true, [&](Engine::JsonWriter writer) {
        if (const Engine::Instance instance(value); instance) {
            writer.WriteObject(instance.Pointer().get(), instance.GetType(), nullptr);
        }
    });
}

}  // namespace Zorvane::JsonUtils
