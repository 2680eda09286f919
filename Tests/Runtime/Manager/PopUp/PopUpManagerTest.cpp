/*
 * Follows a pop-up message through its life of about one second, and through a change of scene
 * that cuts it short.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Manager/PopUp/IPopUpManager.h"
#include "Tests/Support/Runtime/ShellTest.h"

using namespace Engine;
using namespace Zorvane;

namespace {

using PopUpManagerTest = ShellTest;

TEST_F(PopUpManagerTest, EachMessageRisesThenFadesThenGoesOrGoesWithItsScene) {
    StartShell({Config(R"({"$type": "ScriptablePopUpManagerConfig", "_popUp": "ZV/Prefabs/Auxiliary/PopUp.json"})")});
    Service<IPopUpManager>().Show("Coming soon");
    // This reference turns empty once its object is destroyed, which is how the end of the message
    // is noticed below.
    const Ref text = Scene::FindComponent<Text>();
    EXPECT_EQ(text->GetText(), "Coming soon");
    // The words lie on a panel, which rises with them and fades with them.
    const Ref panel = text->Owner().Parent()->RequireComponent<Image>();
    Advance(0.5f);
    EXPECT_NEAR(panel->Owner().LocalPosition().y, 50, 0.1f);
    EXPECT_NEAR(text->GetColor().a, 1, 0.01f);

    // The second message is a separate object; text and panel still refer to the first.
    Service<IPopUpManager>().Show("Still coming");
    Advance(0.4f);
    EXPECT_LT(text->GetColor().a, 0.2f);
    EXPECT_LT(panel->GetColor().a, 0.2f);
    Advance(0.15f);
    EXPECT_FALSE(text);
    // At 1.05 seconds the first message is gone, while the second is only 0.55 seconds old and
    // remains.
    EXPECT_EQ(Scene::FindComponents<Text>().size(), 1);

    WriteResource("Scenes/Empty.json", "{}");
    Await(Scene::Load("Empty"));
    // Gives anything still running for the second message time to meet its destroyed objects.
    Advance(1);
    EXPECT_EQ(Scene::FindComponent<Text>(), nullptr);
}

}  // namespace
