/*
 * Sorts the books by their x on each update, lays them out from the left anchor and then tests
 * their order. A drag changes a book's x and so its place in the row, and the others close up
 * round it. The test counts only while no book is touched.
 */
#include "Assets/Scripts/Level/Behaviours/BookShelf.h"

#include <algorithm>
#include <string>

#include "Assets/Scripts/Level/Core/Settings.h"

using namespace Engine;

namespace GamePlay::Activity {

namespace {

using Row = std::vector<Ref<Book>>;

// `left` is the edge where the next book begins, and a book is placed by its centre. Widths of 2
// and 1 from x 0 give centres at 1 and 2.5.
void LineUp(const Row& row, Vector3 left) {
    for (const Ref<Book>& book : row) {
        if (!book->IsTouching()) {
            book->Move(left + Vector3(book->Size().x / 2, 0, 0));
        }
        left.x += book->Size().x;
    }
}

template <class Iterator>
bool CountsUp(Iterator first, Iterator last) {
    int number = 0;
    return std::all_of(first, last,
                       [&](const Ref<Book>& book) { return book->EntityType() == std::to_string(number++); });
}

}  // namespace

void BookShelf::Describe(TypeBuilder<BookShelf>& type) {
    type.Base<Component>().Field("books", &BookShelf::books).Field("anchorLeft", &BookShelf::anchorLeft);
}

void BookShelf::OnUpdate() {
    if (!_update || Settings::isPaused) {
        return;
    }
    // Sorts a copy, so `books` keeps its own order, by which books at the same x are ranked.
    Row row = books;
    std::ranges::stable_sort(row, {}, [](const Ref<Book>& book) { return book->Owner().Position().x; });
    LineUp(row, anchorLeft->Position());
    const bool settled = std::ranges::none_of(row, [](const Ref<Book>& book) { return book->IsTouching(); });
    if (settled && (CountsUp(row.begin(), row.end()) || CountsUp(row.rbegin(), row.rend()))) {
        // Cleared before the kill, so no later update touches the dead books.
        _update = false;
        BaseEntity::KillEach({books.begin(), books.end()});
    }
}

}  // namespace GamePlay::Activity
