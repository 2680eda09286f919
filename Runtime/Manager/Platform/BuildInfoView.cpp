/*
 * Shows the version name and code once, when the component is created, as in "Version 1.2 Build
 * 34".
 */
#include "Runtime/Manager/Platform/BuildInfoView.h"

#include <fmt/format.h>

#include "Engine/UI/Text.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;

namespace Zorvane {

void BuildInfoView::Describe(TypeBuilder<BuildInfoView>& type) {
    type.Base<Component>().Inject(&BuildInfoView::_platformManager);
}

void BuildInfoView::OnCreated() {
    // Has to come first, because it fills `_platformManager`, which the next statement reads.
    ServiceLocator::Instance().ResolveInjection(*this);
    RequireComponent<Text>().SetText(
        fmt::format("Version {} Build {}", _platformManager->GetVersionName(), _platformManager->GetVersionCode()));
}

}  // namespace Zorvane
