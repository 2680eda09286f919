#include <algorithm>
#include <optional>

#include "Assets/Scripts/MiniGames/Bricks/Brick.h"
#include "Assets/Scripts/MiniGames/Bricks/Paddle.h"
#include "Assets/Scripts/MiniGames/RosePlant/Leaf.h"
#include "Assets/Scripts/MiniGames/Shooter/Gun.h"
#include "Assets/Scripts/MiniGames/WhackAChick/Chick.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Game/Solvers/Reflexes.h"
#include "Tests/Support/Game/Solvers/Solvers.h"

using namespace Engine;

namespace {

Vector2 PlaceOf(std::string_view name) {
    return Player::Find(name)->Position();
}

/// The positions of the living entities of a kind that `counts` accepts.
template <class Entity, class Predicate>
std::vector<Vector2> PlacesOf(Predicate counts) {
    std::vector<Vector2> places;
    for (const Entity* entity : Scene::FindComponents<Entity>()) {
        if (entity->IsReady() && counts(*entity)) {
            places.emplace_back(entity->Owner().Position());
        }
    }
    return places;
}

/// Slides what the finger holds for one frame, no faster than a hand would.
void SlideTowards(Player& player, std::string_view held, float x) {
    constexpr float HandSpeed = 14;
    const float step = Math::MoveTowards(0.0f, x - PlaceOf(held).x, HandSpeed * Player::Frame);
    const Vector2 pixels = Target::World({step, 0}).ScreenPoint() - Target::World({0, 0}).ScreenPoint();
    player.MoveTo(Target::Screen(player.Position() + pixels), Player::Frame);
}

/// Decides to tap as the straw comes in from the left, far enough out to allow for the delay.
void StrawTap(GamePlayer& player) {
    const auto& cup = Player::Find("Cup")->RequireComponent<BaseEntity>();
    for (int tap = 0; tap < 12 && cup.IsReady(); ++tap) {
        Reflexes::Notice(player, [] { return PlaceOf("Straw").x < -1.9f; });
        Reflexes::Notice(player, [] { return PlaceOf("Straw").x > -1.1f; });
        player.Tap(Target::World({0, 1}));
        player.Wait(1);
    }
}

/// Keeps under the lowest grumpy cloud, and takes the rain as it comes.
void Shooter(GamePlayer& player) {
    const auto clouds = [] {
        return PlacesOf<GameGalaxyShooter::Gun>([](const auto& gun) { return gun.Key() == "cloud"; });
    };
    const auto steer = [&](const std::vector<Vector2>& seen) {
        if (!Player::Find("Muzzle")) {
            player.Release();  // Knocked out: it has to be picked up again.
        } else if (!player.IsPressing()) {
            player.Wait(Reflexes::Delay);
            player.Press("Rocket");
        } else {
            const auto rank = [](Vector2 cloud) { return std::pair(cloud.y > 3, cloud.x); };
            SlideTowards(player, "Rocket", std::ranges::min(seen, {}, rank).x);
        }
    };
    Reflexes::Track(player, clouds, steer, [&] { return clouds().empty(); });
}

/// Goes to where the ball seems to be coming down, and meets it off centre to send it towards a brick.
void Bricks(GamePlayer& player) {
    const auto bricks = [] { return PlacesOf<GameBrick::Brick>([](const auto&) { return true; }); };
    const auto look = [&] {
        constexpr float Wall = 4;
        const auto& ball = Player::Find("Snowball")->RequireComponent<Rigidbody>();
        const Vector2 velocity = ball.Velocity();
        if (velocity.y >= 0) {
            return ball.Position().x / 2;
        }
        const float straight =
            ball.Position().x + velocity.x / -velocity.y * (ball.Position().y - PlaceOf("Sled").y - 1);
        const float landing = Wall - std::abs(Math::Repeat(straight + Wall, 4 * Wall) - 2 * Wall);
        return landing - std::clamp((bricks().back().x - landing) * 0.3f, -1.2f, 1.2f);
    };
    player.Press("Sled");
    Reflexes::Track(
        player, look, [&](float x) { SlideTowards(player, "Sled", x); }, [&] { return bricks().empty(); }, 75);
}

void Feeding(GamePlayer& player) {
    for (const char* food : {"Dumplings", "Corn", "Carrot"}) {
        player.Press(food);
        player.MoveTo("Mouth", 0.6f);
        Reflexes::Notice(player, [&] { return !Player::Find(food); }, 5);
        player.Release();
    }
}

void RosePlant(GamePlayer& player) {
    const auto yellowLeaf = []() -> std::optional<Vector2> {
        for (const auto* leaf : Scene::FindComponents<GameCayHoaHong::Leaf>()) {
            if (leaf->IsReady() && leaf->IsYellow()) {
                return leaf->RequireComponent<Collider>().GetBounds().Center();
            }
        }
        return std::nullopt;
    };
    while (!GamePlayer::HasWon() && !Player::Find("ReviveDialog")) {
        Reflexes::TapOnSight(player, yellowLeaf, 0.5f);
    }
}

/// Taps a basket in which it has seen a chick's head come up.
void WhackAChick(GamePlayer& player) {
    const auto risenChick = []() -> std::optional<Vector2> {
        for (const auto* chick : Scene::FindComponents<GameDapGa::Chick>()) {
            for (const SceneObject* hole : Player::Find("Coop")->Children()) {
                const bool isUp = glm::distance(hole->Position(), chick->Owner().Position()) < 0.8f;
                if (chick->IsReady() && hole->Name().starts_with("Hole") && isUp) {
                    return hole->Position();
                }
            }
        }
        return std::nullopt;
    };
    while (!Player::Find("ReviveDialog") && Reflexes::TapOnSight(player, risenChick, 2)) {
        player.Wait(0.15f);
    }
}

/// The lower tray first, and round again for any sweet that got away.
void CandySort(GamePlayer& player) {
    for (int round = 0; round < 3; ++round) {
        for (const char* number : {"3", "2", "1"}) {
            for (const std::string kind : {"Berry", "Lemon", "Mint"}) {
                if (Player::Find(kind + number)) {
                    player.Drag(kind + number, kind + "Jar", 0.6f);
                    player.Wait(0.4f);
                }
            }
        }
    }
}

}  // namespace

void AddSkillSolvers(Solvers& solvers) {
    solvers.insert({{"StrawTap", StrawTap},
                    {"Shooter", Shooter},
                    {"Bricks", Bricks},
                    {"Feeding", Feeding},
                    {"RosePlant", RosePlant},
                    {"WhackAChick", WhackAChick},
                    {"CandySort", CandySort}});
}
