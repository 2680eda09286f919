#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "Engine/Core/Random.h"
#include "Engine/Core/SettingsStore.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

// A fixed play of each level must end in the very state that PlayDigests.txt holds for it. Running the same play twice
// in one process shows only that nothing random leaks in; this shows that no change moved anything without meaning
// to. A change that does mean to move a level's end runs Tools/pin-digests and commits the new lines with it.

namespace {

/// The checked-in digests, by level.
std::map<std::string, std::string> Pinned() {
    std::map<std::string, std::string> pinned;
    std::ifstream file(PLUMWICK_PLAY_DIGESTS);
    for (std::string level, digest; file >> level;) {
        if (level.starts_with('#')) {
            std::getline(file, level);
        } else if (file >> digest) {
            pinned[level] = digest;
        }
    }
    return pinned;
}

/// Each active object's path and place to a thousandth of a unit, below `object`.
void Describe(const SceneObject& object, const std::string& path, std::string& state) {
    if (!object.IsActive()) {
        return;
    }
    const Vector3 at = object.Position() + Vector3(0.0f);  // Adding zero makes -0 print as 0.
    state += fmt::format("{} {:.3f} {:.3f} {:.3f}\n", path, at.x, at.y, at.z);
    for (const SceneObject* child : object.Children()) {
        Describe(*child, path + "/" + child->Name(), state);
    }
}

/// The saved records, the balances and where everything stands.
std::string State() {
    std::string state;
    for (const char* key : {"store_manager", "level_manager_data", "building_manager_data", "complete_reward_unpaid"}) {
        state += fmt::format("{} {}\n", key, SettingsStore::Current().GetString(key));
    }
    for (const char* item : {"coin", "hammer"}) {
        state += fmt::format("{} {}\n", item, GamePlayer::Balance(item));
    }
    for (const SceneObject* root : Scene::Roots()) {
        Describe(*root, root->Name(), state);
    }
    return state;
}

/// FNV-1a, which any reader can compute again.
std::string Digest(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char letter : text) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211ULL;
    }
    return fmt::format("{:016x}", hash);
}

class PlayDigest : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(PlayDigest, AFixedPlayOfTheLevelEndsWhereItDidBefore) {
    Options().screenSize = {720, 1280};
    Launch();
    Random::Seed(1);
    player.GoToLevel(GetParam());
    ASSERT_NO_THROW(player.Solve());
    player.Wait(1);
    const std::string digest = Digest(State());
    if (std::getenv("PLUMWICK_PIN_DIGESTS")) {
        std::cout << "pinned: " << GetParam() << ' ' << digest << '\n';
        return;
    }
    const auto pinned = Pinned();
    const auto found = pinned.find(GetParam());
    EXPECT_TRUE(found != pinned.end() && found->second == digest)
        << "The fixed play of " << GetParam() << " now ends in " << digest << " where "
        << (found == pinned.end() ? "nothing" : found->second) << " was pinned. If the change meant to move it, "
        << "Tools/pin-digests writes the new digests. The state it ends in:\n"
        << State();
}

INSTANTIATE_TEST_SUITE_P(Listed, PlayDigest, testing::ValuesIn(GameTest::ShippedLevelNames()),
                         [](const auto& level) { return level.param; });

}  // namespace
