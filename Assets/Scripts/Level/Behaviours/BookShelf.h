#pragma once

#include <vector>

#include "Assets/Scripts/Level/Entities/EntityKinds.h"

namespace GamePlay::Activity {

/// Keeps its books side by side in the order in which they stand, with a gap for the one being dragged. It kills them
/// all when their types read "0", "1", "2"... from either end.
class BookShelf final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BookShelf>& type);

private:
    void OnUpdate() override;

    std::vector<Engine::Ref<Book>> books;
    Engine::Ref<Engine::SceneObject> anchorLeft;  ///< At the first book's left edge.
    bool _update = true;
};

}  // namespace GamePlay::Activity
