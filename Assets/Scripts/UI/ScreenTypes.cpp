/*
 * Registers the components of the menu, splash and screen-fitting code with the engine's type
 * system.
 */
#include "Assets/Scripts/UI/ScreenTypes.h"

#include "Assets/Scripts/UI/MenuScene.h"
#include "Assets/Scripts/UI/ScreenFit.h"
#include "Assets/Scripts/UI/SplashScene.h"

void RegisterScreenTypes() {
    Engine::Type::Register<DesignArea, MenuScene, MyCamera, MyCanvas, SplashScene>();
}
