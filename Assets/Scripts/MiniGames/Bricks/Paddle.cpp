#include "Assets/Scripts/MiniGames/Bricks/Paddle.h"

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"

using namespace Engine;

namespace GameBrick {

namespace {

constexpr float WidestReturn = glm::radians(55.0f);  ///< From the vertical.
constexpr float FlattestFlight = 0.4f;               ///< The least share of its speed that goes up or down.
constexpr float Breather = 1;                        ///< Seconds from a loss to the serve, if the finger stays down.

}  // namespace

void Paddle::Describe(TypeBuilder<Paddle>& type) {
    type.Base<Component>()
        .Field("ball", &Paddle::ball)
        .Field("speed", &Paddle::speed)
        .Field("lostBelow", &Paddle::lostBelow)
        .Field("serveAudio", &Paddle::serveAudio)
        .Field("lostAudio", &Paddle::lostAudio);
}

void Paddle::OnPressed() {
    Serve();
}

void Paddle::OnDragged() {
    if (Time::Now() - _lostAt > Breather) {
        Serve();
    }
}

void Paddle::Serve() {
    if (_carrying && !Settings::isPaused) {
        _carrying = false;
        SendUp(Random::Range(-0.4f, 0.4f));
        Pindle::Utils::PlaySound(serveAudio);
    }
}

void Paddle::OnCollisionContact(Collider& other) {
    const Bounds board = RequireComponent<Collider>().GetBounds();
    const Vector2 offset = ball->Position() - Vector2(board.Center());
    if (ball == other.Body() && offset.y > 0) {
        SendUp(std::clamp(offset.x / board.Extents().x, -1.0f, 1.0f));
    }
}

void Paddle::SendUp(float lean) {
    ball->SetVelocity(Vector2(std::sin(lean * WidestReturn), std::cos(lean * WidestReturn)) * speed);
}

void Paddle::OnFixedUpdate() {
    if (!_carrying && ball->Position().y < lostBelow) {
        _carrying = true;
        _lostAt = Time::Now();
        Pindle::Utils::PlaySound(lostAudio);
    }
    ball->SetSimulated(!_carrying && !Settings::isPaused);

    // A brick's corner can send it almost level, from wall to wall for ever.
    Vector2 heading = Math::Normalized(ball->Velocity());
    heading.y = std::copysign(std::max(std::abs(heading.y), FlattestFlight), heading.y);
    ball->SetVelocity(Math::Normalized(heading) * speed);
}

void Paddle::OnLateUpdate() {
    if (_carrying) {
        constexpr float Gap = 0.05f;  // Touching, it would be returned in place of being served.
        const Bounds board = RequireComponent<Collider>().GetBounds();
        const float radius = ball->RequireComponent<Collider>().GetBounds().Extents().y;
        ball->SetPosition({board.Center().x, board.max.y + radius + Gap});
    }
}

}  // namespace GameBrick
