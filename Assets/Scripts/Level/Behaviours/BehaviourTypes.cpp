/*
 * Registers the behaviour components with the engine in a single call. GamePlay::Activity is
 * opened inside the function only, for the short names. A new behaviour has to be added to the
 * list by hand.
 */
#include "Assets/Scripts/Level/Behaviours/BehaviourTypes.h"

#include "Assets/Scripts/Level/Behaviours/BookShelf.h"
#include "Assets/Scripts/Level/Behaviours/FillSprite.h"
#include "Assets/Scripts/Level/Behaviours/Movers.h"
#include "Assets/Scripts/Level/Behaviours/Randomisers.h"
#include "Assets/Scripts/Level/Behaviours/Removers.h"

void RegisterBehaviourTypes() {
    using namespace GamePlay::Activity;
    Engine::Type::Register<AddForce, AddRandomObjects, AnchorLocalPosition, AutoDisable, BookShelf, DropRandom,
                           FillSprite, Move, RandomSprite, Remove, ScaleRandom, ShufflePosition, Transport>();
}
