/*
 * Solves the levels that depend on quick hands or on memory. The mole and ball solvers look
 * through Reflexes, so they act on a sight that is a reaction time old and can miss as a person
 * would. The card solver keeps a map from picture to card and fills it only with cards it has
 * turned. AddArcadeSolvers enters them under their level names, and two ball levels share one
 * solver.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Scripts/MiniGames/Cards/Card.h"
#include "Assets/Scripts/MiniGames/Paddle/PaddleBall.h"
#include "Assets/Scripts/MiniGames/WhackAMole/HoleMoleDozuz.h"
#include "Assets/Scripts/MiniGames/WhackAMole/MoleDozuzGameManager.h"
#include "Assets/Scripts/MiniGames/WhackAMole/Moleling.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Game/Solvers/Reflexes.h"
#include "Tests/Support/Game/Solvers/Solvers.h"

using namespace Engine;

namespace {

std::string PictureOf(const Component& component) {
    return component.RequireComponent<SpriteRenderer>().GetSprite()->Name();
}

/// The hole of a mole that has not been hit, once its head is above the ground.
std::optional<Vector2> SeeMole() {
    for (const auto& record : Player::Find("Game")->RequireComponent<MoleDozuzGameManager>().Holes()) {
        if (record.moleling && record.moleling->Owner().IsActive() && PictureOf(*record.moleling) == "mole") {
            const Vector2 hole = record.hole->Owner().Position();
            if (record.moleling->Owner().Position().y > hole.y) {
                // The tap goes one unit above the hole, where the head comes up, and not to the
                // mole's own moving position.
                return hole + Vector2(0, 1);
            }
        }
    }
    return std::nullopt;
}

void WhackAMole(GamePlayer& player) {
    while (!Player::Find("Harvest") && !Player::Find("ReviveDialog")) {
        // The wait for a sight is limited to one second so that the loop soon checks again for the
        // end of the level, even when no mole appears.
        Reflexes::TapOnSight(player, SeeMole, 1);
    }
}

struct BallSight {
    Vector2 position;
    Vector2 velocity;
};

/// The lowest ball that is coming down and can still be saved.
std::optional<BallSight> SeeBall(float paddleY) {
    std::optional<BallSight> lowest;
    for (const PaddleBall* ball : Scene::FindComponents<PaddleBall>()) {
        const auto& body = ball->RequireComponent<Rigidbody>();
        const Vector2 position = body.Position();
        // A ball at or below the paddle's height is lost and one that is rising needs no help yet,
        // so neither may draw the paddle away from a ball that can be saved.
        if (ball->Owner().IsActive() && body.Velocity().y < 0 && position.y > paddleY &&
            (!lowest || position.y < lowest->position.y)) {
            lowest = {position, body.Velocity()};
        }
    }
    return lowest;
}

/// Keeps the paddle under the ball, a little ahead of it, with a hand that is neither very quick nor steady.
void KeepBallsUp(GamePlayer& player) {
    // Half of this lead makes up for the 0.25 seconds by which the sight is old, and the rest puts
    // the paddle ahead of the ball.
    constexpr float Lead = 0.5f;     // Seconds.
    constexpr float HandSpeed = 15;  // World units a second.
    constexpr float Step = HandSpeed * Player::Frame;
    constexpr float Wobble = 0.8f;  // World units.
    int moves = 0;
    Vector2 hand = Player::Find("Paddle")->Position();
    player.Press(Target::World(hand));
    Reflexes::Track(
        player, [y = hand.y] { return SeeBall(y); },
        [&](const std::optional<BallSight>& ball) {
            if (ball) {
                const float wobble = Wobble * std::sin(static_cast<float>(++moves) * Player::Frame * 3);
                // A ball seen at x 2 with a speed of -3 gives 2 - 1.5 = 0.5, plus a wobble of up
                // to 0.8 either way. The clamp keeps the aim within 4.5 units of the middle.
                const float aim = std::clamp(ball->position.x + ball->velocity.x * Lead + wobble, -4.5f, 4.5f);
                hand.x += std::clamp(aim - hand.x, -Step, Step);
                // The move takes no time of its own, and Track steps a frame whenever `act` has
                // not run one.
                player.MoveTo(Target::World(hand), 0);
            }
        },
        [] { return Player::Find("Trophy") || Player::Find("ReviveDialog"); }, 300);
}

/// Knows a card only once it has turned it up, and forgets nothing.
void CardMatch(GamePlayer& player) {
    using GameCard::Entity::Card;
    const auto turn = [&player](const Card& card) {
        player.Tap(card);
        // The picture is read only after the card has had time to turn, plus the reaction delay.
        // Reading it earlier could give the back.
        player.Wait(0.5f + Reflexes::Delay);
        return PictureOf(card);
    };
    const std::vector<Card*> cards = Scene::FindComponents<Card>();
    std::vector<Card*> unseen;
    // Only cards that can still be turned are listed. One that already lies face up is left out
    // and handled on its own below.
    std::ranges::copy_if(cards, std::back_inserter(unseen), &Card::CardReady);
    std::map<std::string, Card*> seen;
    const auto next = [&unseen] {
        Card* card = unseen.at(0);
        unseen.erase(unseen.begin());
        return card;
    };
    // A card that was left face up takes part in the next comparison.
    const auto isUp = [](const Card* card) { return card->IsReady() && !card->CardReady(); };
    if (const auto up = std::ranges::find_if(cards, isUp); up != cards.end() && !unseen.empty()) {
        const std::string face = PictureOf(**up);
        Card* other = next();
        // On a match both cards are done with and nothing is recorded. Otherwise both pictures are
        // now known, and their partners are still among the unseen cards.
        if (const std::string picture = turn(*other); picture != face) {
            seen[face] = *up;
            seen[picture] = other;
        }
        player.Wait(0.7f);
    }
    while (!unseen.empty()) {
        Card* first = next();
        const std::string picture = turn(*first);
        // The partner is already known, so turning it completes the pair without using up another
        // unseen card.
        if (seen.contains(picture)) {
            turn(*seen[picture]);
            continue;
        }
        seen[picture] = first;
        // The first card's picture was new, so with two cards to a picture its partner is still
        // unseen and `next` cannot run out here.
        Card* second = next();
        const std::string other = turn(*second);
        // For A, B, C, A, the first round records A and B. The second turns C and then A, where
        // `emplace` fails because A is known. Once C and A have turned back, the two A cards are
        // turned as a pair of their own.
        if (other != picture && !seen.emplace(other, second).second) {
            player.Wait(0.7f);
            turn(*second);
            turn(*seen[other]);
        }
        // Two cards that differ need this pause before the next turn, or it would fall into the
        // comparison still going on.
        player.Wait(0.7f);
    }
}

}  // namespace

void AddArcadeSolvers(Solvers& solvers) {
    solvers["WhackAMole"] = WhackAMole;
    solvers["BouncingBalls"] = KeepBallsUp;
    solvers["PingPong"] = KeepBallsUp;
    solvers["CardMatch"] = CardMatch;
}
