/*
 * Reads "Path:ActionName" into a component and an action name, and runs that action when called.
 * Reading binds the action only to check that it exists; what is kept is the name, which each call
 * looks up again.
 */
#include "Engine/Scene/Handler.h"

#include <fmt/format.h>

#include "Engine/Content/TemplateLoader.h"

namespace Engine {
namespace {

/// The action of that name bound to the component; empty when its type has none.
std::function<void()> Bind(Component& component, std::string_view name) {
    std::function<void()> bound;
    // The cast to void* yields the start of the whole object, whatever place Component has in it.
    component.GetType().Visit(dynamic_cast<void*>(&component), [&](const Type& type, void* self) {
        for (const Type::Action& action : type.Actions()) {
            if (action.name == name) {
                bound = [&action, self] { action.invoke(self); };
            }
        }
    });
    return bound;
}

}  // namespace

void Handler::operator()() const {
    if (target) {
        Bind(*target, action)();
    }
}

void Codec<Handler>::Read(Handler& value, const JsonReader& reader) {
    const std::string_view text = reader.AsString();
    // "Menu/Play:Open" splits into the path "Menu/Play" and the name "Open". The first colon
    // counts, so a path cannot contain one.
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        reader.Fail("expected \"Path:ActionName\"");
    }
    const std::string_view name = text.substr(colon + 1);
    const SceneObject& object = TemplateLoader::FindObject(reader, text.substr(0, colon));
    // When several components have the action, the first one gets it.
    for (Component* component : object.GetComponents<Component>()) {
        if (Bind(*component, name)) {
            value = {component, std::string(name)};
            return;
        }
    }
    reader.Fail(fmt::format("no component of \"{}\" has the action {}", object.Name(), name));
}

}  // namespace Engine
