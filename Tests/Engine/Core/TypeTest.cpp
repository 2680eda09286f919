#include <stdexcept>

#include "Engine/Core/Type.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace Lookup {
namespace Deck {
struct Card {};
}  // namespace Deck
namespace Board {
struct Card {};
}  // namespace Board
namespace Board::Deck {
struct Card {};
}  // namespace Board::Deck
struct Dealer {
    static void Describe(TypeBuilder<Dealer>& type) { type.Tag("dealer"); }
};
struct Unlisted {};
}  // namespace Lookup

namespace {

const Type& Of(auto type) {
    return TypeOf<decltype(type)>();
}

// Content files name a type by its full name or by any ending of it that starts at a dot.
TEST(TypeTest, ATypeIsFoundByItsFullNameByAnyWholeEndingAndByItsTag) {
    Type::Register<Lookup::Deck::Card, Lookup::Dealer>();
    const Type* card = &Of(Lookup::Deck::Card());
    EXPECT_EQ(card->FullName(), "Lookup.Deck.Card");
    EXPECT_EQ(card->Name(), "Card");
    EXPECT_EQ(Type::Find("Lookup.Deck.Card"), card);
    EXPECT_EQ(Type::Find("Deck.Card"), card);
    EXPECT_EQ(Type::Find("eck.Card"), nullptr);
    EXPECT_EQ(Type::Find("Lookup.Deck"), nullptr);
    EXPECT_EQ(Type::Find("dealer"), &Of(Lookup::Dealer()));
    EXPECT_EQ(Type::Find(typeid(Lookup::Deck::Card)), card);
    EXPECT_EQ(Type::Find(typeid(Lookup::Unlisted)), nullptr);
}

// Two types that answer to one ending make that ending an error, naming both; a longer ending or the full name still
// finds each, and a full name wins over the same text as another type's ending.
TEST(TypeTest, AnEndingThatSeveralTypesShareIsAnErrorThatNamesThem) {
    Type::Register<Lookup::Deck::Card, Lookup::Board::Card, Lookup::Board::Deck::Card>();
    EXPECT_THAT([] { (void)Type::Find("Card"); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("\"Card\" could mean Lookup.")));
    EXPECT_EQ(Type::FindAll("Card").size(), 3);
    EXPECT_EQ(Type::Find("Board.Card"), &Of(Lookup::Board::Card()));
    EXPECT_THROW((void)Type::Find("Deck.Card"), std::invalid_argument);
    EXPECT_EQ(Type::Find("Board.Deck.Card"), &Of(Lookup::Board::Deck::Card()));
    EXPECT_EQ(Type::Find("Lookup.Deck.Card"), &Of(Lookup::Deck::Card()));
    EXPECT_TRUE(Type::FindAll("Spade").empty());
}

}  // namespace
