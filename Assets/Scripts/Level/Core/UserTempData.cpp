/*
 * Registers the component on creation, so that `LevelView` can have it injected.
 */
#include "Assets/Scripts/Level/Core/UserTempData.h"

#include "Runtime/Core/ServiceLocator.h"

void UserTempData::Describe(Engine::TypeBuilder<UserTempData>& type) {
    type.Base<Component, IUserTempData>();
}

void UserTempData::OnCreated() {
    Zorvane::ServiceLocator::Instance().Provide(*this);
}
