/*
 * Describes the serialized fields of dialog modules and converts between their two forms. The flat
 * Module record holds the fields of every kind, while each class derived from TypedModule exposes
 * just those its kind uses. Both directions go through a method named ToModule: the record's
 * builds a class instance by kind, and the class's returns a record.
 */
#include "Runtime/Manager/Dialog/DialogModules.h"

#include <stdexcept>

using namespace Engine;

namespace Zorvane::DialogModules {
namespace {

template <class T>
TypeBuilder<T>& DescribeButton(TypeBuilder<T>& type) {
    // The key is "animation" here but "buttonAnimation" in the flat record, which also has a
    // dialogAnimation and needs to tell them apart. Returning the builder lets callers chain the
    // fields of their own kind.
    return type.template Base<IModule>().Field("button", &T::button).Field("animation", &T::buttonAnimation);
}

template <class T>
void DescribeSwitch(TypeBuilder<T>& type) {
    DescribeButton(type).Field("enabledLayer", &T::enabledLayer).Field("disabledLayer", &T::disabledLayer);
}

}  // namespace

void Module::Describe(TypeBuilder<Module>& type) {
    type.Field("kind", &Module::kind)
        .Field("layer", &Module::layer)
        .Field("dialogAnimation", &Module::dialogAnimation)
        .Field("duration", &Module::duration)
        .Field("button", &Module::button)
        .Field("buttonAnimation", &Module::buttonAnimation)
        .Field("result", &Module::result)
        .Field("callback", &Module::callback)
        .Field("enabledLayer", &Module::enabledLayer)
        .Field("disabledLayer", &Module::disabledLayer);
}

// Each class copies the whole record, including fields its kind doesn't use, so converting there
// and back loses nothing.
std::shared_ptr<IModule> Module::ToModule() const {
    switch (kind) {
        case ModuleKind::Dialog:
            return std::make_shared<DialogModule>(*this);
        case ModuleKind::Button:
            return std::make_shared<ButtonModule>(*this);
        case ModuleKind::CallbackButton:
            return std::make_shared<CallbackButtonModule>(*this);
        case ModuleKind::Sound:
            return std::make_shared<SoundModule>(*this);
        case ModuleKind::Music:
            return std::make_shared<MusicModule>(*this);
        case ModuleKind::Vibration:
            return std::make_shared<VibrationModule>(*this);
    }
    // Reached when kind holds a number outside the enumeration, such as 6, where the enumerators
    // run from 0 to 5.
    throw std::logic_error("Unknown module kind");
}

void DialogModule::Describe(TypeBuilder<DialogModule>& type) {
    type.Base<IModule>()
        .Field("layer", &DialogModule::layer)
        .Field("animation", &DialogModule::dialogAnimation)
        .Field("duration", &DialogModule::duration);
}

void ButtonModule::Describe(TypeBuilder<ButtonModule>& type) {
    DescribeButton(type).Field("result", &ButtonModule::result);
}

void CallbackButtonModule::Describe(TypeBuilder<CallbackButtonModule>& type) {
    DescribeButton(type).Field("callback", &CallbackButtonModule::callback);
}

void SoundModule::Describe(TypeBuilder<SoundModule>& type) {
    DescribeSwitch(type);
}

void MusicModule::Describe(TypeBuilder<MusicModule>& type) {
    DescribeSwitch(type);
}

void VibrationModule::Describe(TypeBuilder<VibrationModule>& type) {
    DescribeSwitch(type);
}

}  // namespace Zorvane::DialogModules

using Zorvane::DialogModules::IModule;

// A JSON null becomes a null pointer, which DialogHelper skips when it collects its modules.
void Codec<std::shared_ptr<IModule>>::Read(std::shared_ptr<IModule>& value, const JsonReader& reader) {
    value = reader.IsNull() ? nullptr : Resources::ReadConfig(reader, TypeOf<IModule>()).As<IModule>();
}

// The fields are remapped in a copied record, from which a new module is built. The object that
// value pointed at before is not modified, so other holders of it keep their own references. A
// null stays null.
void Codec<std::shared_ptr<IModule>>::Remap(std::shared_ptr<IModule>& value, const CloneMap& clones) {
    if (value) {
        auto record = value->ToModule();
        RemapValue(record, clones);
        value = record.ToModule();
    }
}
