/*
 * Checks cameras by coordinates and by pixels: how they fit the screen, render to pictures, shake
 * and follow targets. Pictures are rendered and read back to see what was drawn, while the
 * controller tests move the camera by frames or by a given time and compare positions.
 */
#include "Engine/Render/CameraController.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture2DExtensions.h"
#include "Tests/Engine/Render/DrawingTest.h"

using namespace Engine;

namespace {

using CameraTest = DrawingTest;

TEST_F(CameraTest, ShowsTheWholeDesignScreenUndistortedOnAnyShape) {
    // The design screen is 18 units high, with half sizes 5.0625 and 9. A wider screen keeps the
    // height: 9 * 768 / 1024 = 6.75. A narrower one keeps the width: 5.0625 * 1260 / 540 =
    // 11.8125.
    const std::pair<Vector2Int, Vector2> cases[] = {
        {{720, 1280}, {5.0625f, 9}}, {{768, 1024}, {6.75f, 9}}, {{540, 1260}, {5.0625f, 11.8125f}}};
    for (const auto& [size, corner] : cases) {
        Screen::Current().size = size;
        EXPECT_THAT(Camera::Main().ScreenToWorldPoint(Vector2(size)), IsNear(Vector3(corner, -10)));
        // The depth is measured from the camera at z -10, so z 2 gives 12.
        EXPECT_THAT(Camera::Main().WorldToScreenPoint({-corner, 2}), IsNear(Vector3(0, 0, 12)));
        EXPECT_EQ(Graphics::Screenshot().Size(), size);
    }
}

TEST_F(CameraTest, RendersItsLayersToATransparentPictureThatSurvivesAsPng) {
    Spawn(R"({"SpriteRenderer": {"sprite": "square.svg"}})");
    Spawn(R"({"layer": 5, "position": [0, 1.5], "SpriteRenderer": {"sprite": "square.svg", "color": "#ff000080"}})");
    const auto& camera =
        Spawn(R"({"Camera": {"enabled": false, "size": 1, "cullingMask": 32, "backgroundColor": "#00000000"}})")
            .RequireComponent<Camera>();
    camera.Render({16, 16}).SavePng(DataPath() / "shot.png");

    const Texture2D picture = Texture2D::Load(DataPath() / "shot.png");
    EXPECT_EQ(picture.GetPixel(8, 12), (Pixel{255, 0, 0, 128}));
    // The white square lies here, but on another layer, so the pixel stays clear.
    EXPECT_EQ(picture.GetPixel(8, 4), Pixel());
    EXPECT_THAT([&] { picture.SavePng(DataPath() / "missing/shot.png"); }, ThrowsWith("Cannot write"));
}

TEST_F(CameraTest, AMipMappedTextureShrinksToItsMeanColour) {
    Texture2D stripes({64, 64});
    for (std::size_t index = 0; index < stripes.Pixels().size(); index += 4) {
        stripes.Pixels()[index] = White;
    }
    const Texture2D copy = Texture2DExtensions::ToMipMap(stripes);
    // One pixel in four is opaque white, so the mean alpha is about 64. The colour stays full
    // white, as clear pixels must not darken it.
    EXPECT_EQ(copy.MipMaps().back().GetPixel(0, 0), (Pixel{255, 255, 255, 64}));

    SceneObject::Create("Icon").AddComponent<SpriteRenderer>().SetSprite(
        std::make_shared<Sprite>(copy, Vector2(0.5f), 64 / 18.0f));
    EXPECT_NEAR(Camera::Main().Render({8, 8}).GetPixel(3, 3).r, 64, 2);
}

TEST_F(CameraTest, AShakeMovesThePictureButNotTouchesAndDiesAway) {
    Spawn(R"({"SpriteRenderer": {"sprite": "square.svg"}})");
    // A frequency of 0 holds the offset still. The camera goes up by 3, so the square appears 3
    // lower.
    CameraController::Main().Shake(LoadConfig<ShakePreset>(R"({"strength": [0, 3], "duration": 1, "frequency": 0})"));
    Step();
    EXPECT_THAT(Shown({{0, 0}, {0, -3}}), testing::ElementsAre(Black, White));
    EXPECT_THAT(Camera::Main().ScreenToWorldPoint(Vector2(135, 240)), IsNear(Vector3(0, 0, -10)));
    Advance(1.1f);
    EXPECT_EQ(Camera::Main().ShakeOffset(), Vector2(0));
}

TEST_F(CameraTest, FollowsItsTargetAsFarAsAHookAllows) {
    struct Fence : ICameraPositionHook {
        int HookOrder() const override { return 0; }
        // Drops the sideways part of each move and lets the vertical part through.
        Vector3 AdjustDelta(float, Vector3 delta) override { return {0, delta.y, 0}; }
    } fence;
    CameraController& controller = CameraController::Main();
    SceneObject& target = Spawn(R"({"position": [4, 2]})");
    controller.AddTarget(target);
    controller.CenterOnTargets();
    EXPECT_THAT(controller.Owner().Position(), IsNear(Vector3(4, 2, -10)));

    controller.AddPositionHook(fence);
    target.SetPosition({8, 6, 0});
    controller.Move(Frame);
    // One frame covers only part of the way from 2 to 6.
    EXPECT_THAT(controller.Owner().Position().y, testing::AllOf(testing::Gt(2), testing::Lt(3)));
    controller.Move(5);
    // The height has caught up, but the fence kept x at 4 though the target is at 8.
    EXPECT_THAT(controller.Owner().Position(), IsNear(Vector3(4, 6, -10)));

    target.Destroy();
    Step();
    EXPECT_EQ(controller.TargetCount(), 0);
}

}  // namespace
