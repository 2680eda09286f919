#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Handler.h"
#include "Engine/UI/Button.h"
#include "Runtime/Manager/Dialog/IDialog.h"

namespace Zorvane {

enum class DialogAnimation { Zoom };

/// What a button does while it is held.
enum class ButtonAnimation { ZoomIn, ZoomOut };

/// The things that a `DialogHelper` can wire up.
namespace DialogModules {

enum class ModuleKind { Dialog, Button, CallbackButton, Sound, Music, Vibration };

class IModule;

/// Any module as one flat record, of which each kind uses a few fields.
struct Module {
    static void Describe(Engine::TypeBuilder<Module>& type);

    /// The same as a class of its kind. A number that is no kind is an error.
    std::shared_ptr<IModule> ToModule() const;

    ModuleKind kind = ModuleKind::Dialog;
    Engine::Ref<Engine::SceneObject> layer;  ///< The panel that is animated.
    DialogAnimation dialogAnimation = DialogAnimation::Zoom;
    float duration = 0;  ///< Seconds.
    Engine::Ref<Engine::Button> button;
    ButtonAnimation buttonAnimation = ButtonAnimation::ZoomIn;
    DialogResult result = DialogResult::Close;
    std::vector<Engine::Handler> callback;
    Engine::Ref<Engine::SceneObject> enabledLayer;   ///< Shown while the setting is on; may be left out.
    Engine::Ref<Engine::SceneObject> disabledLayer;  ///< Shown while it is off; may be left out.
};

/// A module in the older form, in which a template names its class with "$type". The classes differ only in their
/// kind and in the fields that a template may set.
class IModule {
public:
    virtual ~IModule() = default;

    virtual Module ToModule() const = 0;
};

/// The base of the module class for one kind.
template <ModuleKind Kind>
class TypedModule : public IModule, public Module {
public:
    explicit TypedModule(Module fields = {}) : Module(std::move(fields)) { kind = Kind; }

    Module ToModule() const override { return *this; }
};

/// Animates the panel as the dialog shows and hides.
struct DialogModule final : TypedModule<ModuleKind::Dialog> {
    using TypedModule::TypedModule;
    static void Describe(Engine::TypeBuilder<DialogModule>& type);
};

/// A button that hides the dialog with a result.
struct ButtonModule final : TypedModule<ModuleKind::Button> {
    using TypedModule::TypedModule;
    static void Describe(Engine::TypeBuilder<ButtonModule>& type);
};

/// A button that runs handlers. It is not reported, and leaves the dialog open.
struct CallbackButtonModule final : TypedModule<ModuleKind::CallbackButton> {
    using TypedModule::TypedModule;
    static void Describe(Engine::TypeBuilder<CallbackButtonModule>& type);
};

// The switches of the three settings.

struct SoundModule final : TypedModule<ModuleKind::Sound> {
    using TypedModule::TypedModule;
    static void Describe(Engine::TypeBuilder<SoundModule>& type);
};

struct MusicModule final : TypedModule<ModuleKind::Music> {
    using TypedModule::TypedModule;
    static void Describe(Engine::TypeBuilder<MusicModule>& type);
};

struct VibrationModule final : TypedModule<ModuleKind::Vibration> {
    using TypedModule::TypedModule;
    static void Describe(Engine::TypeBuilder<VibrationModule>& type);
};

}  // namespace DialogModules
}  // namespace Zorvane

/// Unlike an asset, a module is copied along with its dialog, so that it points at the copy's buttons.
template <>
struct Engine::Codec<std::shared_ptr<Zorvane::DialogModules::IModule>> {
    static void Read(std::shared_ptr<Zorvane::DialogModules::IModule>& value, const JsonReader& reader);
    static void Remap(std::shared_ptr<Zorvane::DialogModules::IModule>& value, const CloneMap& clones);
};
