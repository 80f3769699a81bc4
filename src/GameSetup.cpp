#include "GameSetup.h"

#include "platform/scene/Engine.h"
#include "scenes/CatalogKit.h"
#include "scenes/CleaningMinigameScene.h"
#include "scenes/GlobalObjectPrefab.h"
#include "scenes/KivoRootPrefab.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PopupPrefabs.h"

namespace kivo {

void SetupGame(engine::Engine& engine) {
    auto& templates = engine.Templates();
    templates.Register("Prefabs/GlobalObject", BuildGlobalObjectPrefab);
    templates.Register("Prefabs/KivoRoot", BuildKivoRootPrefab);
    templates.Register("Prefabs/InfoPopup", BuildInfoPopupPrefab);
    templates.Register("Prefabs/MoreGamesPopup", BuildMoreGamesPopupPrefab);
    templates.Register(ui::categoryItemPrefabPath, ui::BuildCategoryItemPrefab);

    engine.Scenes().Register("MainMenu", BuildMainMenuScene);
    engine.Scenes().Register("CleaningMinigame", BuildCleaningMinigameScene);
}

}  // namespace kivo
