/*
 * Runs particle systems through set stretches of time and checks their place, colour, count and
 * end. The times follow from speed and lifetime, so changing one number in a scene shifts the
 * checks after it.
 */
#include "Engine/Render/ParticleSystem.h"
#include "Tests/Engine/Render/DrawingTest.h"

using namespace Engine;

namespace {

using ParticleSystemTest = DrawingTest;

TEST_F(ParticleSystemTest, ABurstFliesChangesColourAndTakesItsObjectWithIt) {
    const Ref system = Spawn(R"({"ParticleSystem": {
        "burst": 5, "spread": 0, "speed": 4, "size": 1, "lifetime": 2, "destroyWhenStopped": true,
        "colorOverLifetime": ["#ff0000", "#ff0000", "#0000ff", "#0000ff"]}})")
                           .RequireComponent<ParticleSystem>();
    int stops = 0;
    system->SetStoppedCallback([&] { ++stops; });
    Advance(0.5f);
    EXPECT_EQ(system->ParticleCount(), 5);
    // After 0.5 s at speed 4 the burst is 2 units up, at a quarter of its life and still red.
    EXPECT_THAT(Shown({{0, 0}, {0, 2}}), testing::ElementsAre(Black, Red));
    Advance(1);
    // At 1.5 s it is 6 units up, at three quarters of its life.
    EXPECT_EQ(ShownAt(0, 6), Blue);
    Advance(1);
    EXPECT_FALSE(system);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, ALoopEmitsAtItsRateUntilStoppedAndItsParentWaitsForIt) {
    auto& parent = Spawn(R"({"ParticleSystem": {"playOnEnable": false}, "children": {
        "Steam": {"ParticleSystem": {"playOnEnable": false, "loop": true, "rate": 20, "duration": 0.3}}}})")
                       .RequireComponent<ParticleSystem>();
    EXPECT_TRUE(parent.IsStopped());
    parent.Play();
    Advance(3);
    EXPECT_NEAR(parent.Owner().Child(0).RequireComponent<ParticleSystem>().ParticleCount(), 20, 1);
    parent.Stop();
    // Stopping ends the emission, but particles already out keep the parent playing until they
    // die.
    Advance(0.5f);
    EXPECT_TRUE(parent.IsPlaying());
    Advance(0.6f);
    EXPECT_TRUE(parent.IsStopped());
}

}  // namespace
