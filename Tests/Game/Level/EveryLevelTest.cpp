#include <nlohmann/json.hpp>

#include <random>
#include <set>

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Screen/LevelScene.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/WorldText.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/Coverage.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

/// Presses, drags and lets go at random for a while, over the middle of the screen where the level is played and
/// away from the buttons around it.
void Fumble(Player& player, float seconds, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> share(0, 1);
    const auto somewhere = [&] {
        const Vector2 size = Screen::Current().size;
        return Target::Screen(size * Vector2(0.05f + 0.9f * share(random), 0.22f + 0.56f * share(random)));
    };
    for (float spent = 0; spent < seconds;) {
        player.Press(somewhere());
        for (int move = 0; move < 2 && share(random) < 0.6f; ++move) {
            const float duration = 0.05f + 0.4f * share(random);
            player.MoveTo(somewhere(), duration);
            spent += duration;
        }
        player.Release();
        const float rest = 0.3f * share(random);
        player.Wait(rest);
        spent += rest + 2 * Player::Frame;
    }
}

/// Expects no text on the screen as it is now to be covered in part, and adds the texts it saw to `seen`.
void ExpectNoTextCoveredInPart(std::string_view moment, std::set<std::string>& seen) {
    const std::vector<Drawn> drawn = DrawnFromBackToFront();
    EXPECT_THAT(TextsCoveredInPart(drawn), testing::IsEmpty()) << moment;
    for (const Drawn& part : drawn) {
        if (!part.text.empty()) {
            seen.insert(part.text);
        }
    }
}

/// The words of the level's texts that show now.
std::vector<std::string> WordsShown() {
    std::vector<std::string> words;
    for (const WorldText* text : Scene::FindComponents<WorldText>()) {
        if (text->IsActiveAndEnabled() && !text->Text().empty()) {
            words.push_back(text->Text());
        }
    }
    return words;
}

/// Expects the level's words to lie clear of the screen's buttons, texts and pictures, which are drawn over the level:
/// also where one of those would hide them whole.
void ExpectWordsClearOfTheScreen() {
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    std::vector<std::pair<std::string, Rect>> screenParts;
    for (const Button* button : Scene::FindComponents<Button>()) {
        screenParts.emplace_back(button->Owner().Name(),
                                 button->Owner().RequireComponent<RectTransform>().ScreenBounds());
    }
    for (const Text* text : Scene::FindComponents<Text>()) {
        if (!text->GetText().empty()) {
            screenParts.emplace_back(text->GetText(), text->GetRectTransform().ScreenBounds());
        }
    }
    // Pictures of the screen's bars and buttons, which are drawn over the level.
    for (const Image* image : Scene::FindComponents<Image>()) {
        const Canvas* canvas = image->Owner().GetComponentInParent<Canvas>();
        if (image->GetSprite() && image->GetColor().a > 0 && !(canvas && canvas->IsBehindWorld())) {
            screenParts.emplace_back(image->Owner().Name(), image->GetRectTransform().ScreenBounds());
        }
    }
    for (const WorldText* text : Scene::FindComponents<WorldText>()) {
        const Bounds ink = text->WorldBounds();
        const Rect words{Vector2(Camera::Main().WorldToScreenPoint(ink.min)),
                         Vector2(Camera::Main().WorldToScreenPoint(ink.max))};
        for (const auto& [name, part] : screenParts) {
            EXPECT_FALSE(overlaps(words, part)) << '"' << text->Text() << "\" lies on " << name;
        }
    }
}

class EveryLevelTest : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryLevelTest, IsWonByPointerInTimeAgainAndAgain) {
    constexpr Vector2Int TallPhone{720, 1680};
    constexpr Vector2Int Phone{720, 1280};
    constexpr Vector2Int Tablet{768, 1024};
    for (std::uint32_t seed = 0; const Vector2Int screen : {TallPhone, Phone, Tablet}) {
        Options().screenSize = screen;
        Launch();
        for (int play = 0; play < 2; ++play) {
            SCOPED_TRACE(fmt::format("{}x{}, seed {}", screen.x, screen.y, ++seed));
            Random::Seed(seed);
            player.GoToLevel(GetParam());
            ASSERT_NO_THROW(player.Solve());
            EXPECT_GT(Get<LevelScene>("LevelScene").TimeLeft(), 0);
        }
    }
    EXPECT_THAT(Logged(LogLevel::Error), testing::IsEmpty());
}

TEST_P(EveryLevelTest, ShowsItsGoalAndIsNotWonByDoingNothing) {
    Launch();
    player.GoToLevel(GetParam());
    const auto texts = Scene::FindComponents<WorldText>();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const WorldText* text) { return text->Text().size() > 5; }));

    // Looked for once a second, because this runs through the whole countdown.
    for (int second = 0; second < 300 && !GamePlayer::HasWon() && !Player::Find("ReviveDialog"); ++second) {
        Advance(1);
    }
    EXPECT_FALSE(GamePlayer::HasWon());
    EXPECT_TRUE(Player::Find("ReviveDialog"));
}

TEST_P(EveryLevelTest, NoTextIsCoveredInPartFromItsStartToItsReward) {
    for (const Vector2Int screen : {Vector2Int{540, 1260}, Vector2Int{720, 1280}, Vector2Int{768, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Options().screenSize = screen;
        Launch();
        player.GoToLevel(GetParam());
        player.Wait(1);
        ExpectWordsClearOfTheScreen();
        std::set<std::string> seen;
        ExpectNoTextCoveredInPart("at the start", seen);
        const std::vector<std::string> first = WordsShown();

        // A text that shows later, such as the next step's goal, is looked at once it has stood for half a second
        // with the finger off the screen.
        std::set<std::string> shown(first.begin(), first.end());
        std::optional<float> standing;
        player.SetWatcher([&] {
            bool fresh = false;
            for (const std::string& words : WordsShown()) {
                fresh = shown.insert(words).second || fresh;
            }
            if (fresh) {
                standing = 0;
                return;
            }
            if (standing) {
                *standing += Player::Frame;
            }
            if (standing >= 0.5f && !player.IsPressing()) {
                ExpectNoTextCoveredInPart("once the texts changed", seen);
                standing.reset();
            }
        });
        player.Solve();
        player.SetWatcher(nullptr);
        player.WaitFor("CompleteRewardDialog/Claim");
        player.Wait(1);
        ExpectNoTextCoveredInPart("on the reward", seen);

        for (const std::string& words : first) {
            EXPECT_TRUE(seen.contains(words)) << '"' << words << "\" was not looked at";
        }
        EXPECT_TRUE(seen.contains(Get<Text>("CompleteRewardDialog/Claim/Label").GetText()));
    }
}

TEST_P(EveryLevelTest, IsStillWonAfterWrongMoves) {
    Launch();
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Random::Seed(seed);
        player.GoToLevel(GetParam());
        Fumble(player, 12, seed);
        player.Wait(1.5f);
        // Wrong moves may cost the last heart, now or in the play that follows; the player then takes the revival.
        for (int attempt = 0; attempt < 3 && !GamePlayer::HasWon(); ++attempt) {
            if (Player::Find("ReviveDialog")) {
                player.Click("WatchAd");
                // Until play goes on, and the next ad has loaded.
                ASSERT_TRUE(player.WaitUntil([] { return !Settings::isPaused; }));
                player.Wait(1.5f);
            }
            try {
                player.Solve();
            } catch (const std::runtime_error& error) {
                ASSERT_TRUE(Player::Find("ReviveDialog")) << error.what();
            }
        }
        EXPECT_TRUE(GamePlayer::HasWon());
        EXPECT_GT(Get<LevelScene>("LevelScene").TimeLeft(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Listed, EveryLevelTest, testing::ValuesIn(GameTest::ShippedLevelNames()),
                         [](const auto& level) { return level.param; });

}  // namespace
