/*
 * Checks where atlas pages find room for a picture, when they grow and when an old page is emptied
 * for new pictures. The fixture stands in for the cache: FindRoom() asks it how each page is used,
 * and the pages call back when a texture changes or a page's contents are forgotten. The frame
 * number is moved by hand, because a page's age also decides whether it may be emptied.
 */
#include <map>

#include "Engine/Render/AtlasPages.h"
#include "Engine/Render/GlContext.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;

namespace {

/// Pages whose use the test sets: what each holds and shows, as the texture cache would tell it.
class AtlasPagesTest : public EngineTest {
protected:
    // The pages create textures, which need an open GL context.
    AtlasPagesTest() { Shared<GlContext>().EnsureOpen(); }

    AtlasPages::Room Find(Vector2Int size) {
        // A page without an entry gets a default Use, which counts as idle.
        return pages.FindRoom(size, frame, [this](const AtlasPages::Page& page) { return uses[&page]; });
    }

    int Count() const { return static_cast<int>(pages.Pages().size()); }

    std::int64_t frame = 10;
    std::map<const AtlasPages::Page*, AtlasPages::Use> uses;
    int changes = 0;
    std::vector<const AtlasPages::Page*> forgotten;
    AtlasPages pages{[this] { ++changes; }, [this](const AtlasPages::Page& page) { forgotten.push_back(&page); }};
};

TEST_F(AtlasPagesTest, APageStartsSmallGrowsAsItFillsAndAnotherComesAtItsLargest) {
    const AtlasPages::Room first = Find({300, 300});
    EXPECT_EQ(first.page->texture->Size(), Vector2Int(AtlasPages::FirstPageSide));
    EXPECT_EQ(first.corner, Vector2Int(0, 0));
    // Marked as shown and fully wanted, so the page has to grow and cannot be emptied instead.
    uses[first.page] = {true, 1};
    EXPECT_EQ(Find({300, 300}).page, first.page);  // Grown, with the first where it was.
    EXPECT_EQ(first.page->texture->Size(), Vector2Int(1024));
    EXPECT_GT(changes, 0) << "the texture drawn from was replaced";
    // The bound of 40 ends the loop even if a second page never comes.
    for (int index = 0; index < 40 && Count() == 1; ++index) {
        Find({300, 300});
    }
    EXPECT_EQ(first.page->texture->Size(), Vector2Int(AtlasPages::PageSide));
    EXPECT_EQ(Count(), 2);
    EXPECT_THAT(forgotten, testing::IsEmpty());
}

TEST_F(AtlasPagesTest, APageIsStartedAfreshOnlyWhenItsPicturesAreNotMissedAndItHoldsTheNewOne) {
    // A full page of the largest size, which cannot grow.
    AtlasPages::Page* full = Find({1000, 1000}).page;
    Find({1000, 1000});
    Find({1000, 1000});
    Find({1000, 1000});
    ASSERT_EQ(Count(), 1);
    ASSERT_EQ(full->texture->Size(), Vector2Int(AtlasPages::PageSide));
    ++frame;

    struct Case {
        const char* what;
        AtlasPages::Use use;
        std::int64_t firstFrame;
        bool restarted;
    };
    // Each of the first three cases has one reason to spare the page: it is on screen, 0.8 of it
    // is wanted, or it is too young. The last has none, as 0.5 is low enough.
    for (const Case& test : {
             Case{"shown", {true, 0.1f}, 0, false},
             Case{"mostly wanted", {false, 0.8f}, 0, false},
             Case{"begun in the last frame", {false, 0}, frame - 1, false},
             Case{"leftovers", {false, 0.5f}, 0, true},
         }) {
        SCOPED_TRACE(test.what);
        uses[full] = test.use;
        full->firstFrame = test.firstFrame;
        forgotten.clear();
        const AtlasPages::Room room = Find({1000, 1000});
        EXPECT_EQ(room.page == full, test.restarted);
        EXPECT_EQ(forgotten == std::vector<const AtlasPages::Page*>{full}, test.restarted);
        if (room.page != full) {
            // The extra page must go, or the next case would find room there and never test the
            // full one.
            pages.Pages().remove_if([&](const AtlasPages::Page& page) { return &page == room.page; });
        }
    }
}

TEST_F(AtlasPagesTest, AnIdlePageTooSmallForAPictureIsNotStartedAfreshForIt) {
    AtlasPages::Page* small = Find({100, 100}).page;
    ASSERT_EQ(small->texture->Size(), Vector2Int(AtlasPages::FirstPageSide));
    // Makes the page old enough to be emptied, so only its size can rule it out.
    frame += 2;
    // One picture is too wide for the small page and the other too tall, so both sides have to be
    // compared.
    for (const Vector2Int size : {Vector2Int(700, 300), Vector2Int(300, 600)}) {
        uses[small] = {};
        const AtlasPages::Room room = Find(size);
        EXPECT_GE(room.page->texture->Size().x, std::max(size.x, size.y));
        EXPECT_THAT(forgotten, testing::IsEmpty());
    }
}

TEST_F(AtlasPagesTest, EveryPageStartsAfreshTogetherAndAFullOneGrowsAhead) {
    AtlasPages::Page* page = Find({400, 300}).page;
    pages.GrowAhead();
    EXPECT_EQ(page->texture->Size(), Vector2Int(1024)) << "over half full";
    // In the grown page the same picture takes a smaller share, so a second call changes nothing.
    pages.GrowAhead();
    EXPECT_EQ(page->texture->Size(), Vector2Int(1024));
    page->kept = true;
    pages.RestartAll(frame);
    EXPECT_THAT(forgotten, testing::ElementsAre(page));
    EXPECT_FALSE(page->kept);
    EXPECT_TRUE(page->shelves.IsEmpty());
    // The picture gets the first corner again, which shows that the old contents no longer take up
    // room.
    EXPECT_EQ(Find({400, 300}).corner, Vector2Int(0, 0));
}

}  // namespace
