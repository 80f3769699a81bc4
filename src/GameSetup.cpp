#include "GameSetup.h"
#include "app/GlobalObject.h"
#include "minigames/ChillingScoresController.h"
#include "stations/DrinkController.h"
#include "support/AudioManager.h"

#include "platform/scene/Engine.h"
#include "scenes/CatalogKit.h"
#include "scenes/ChillingMinigameScene.h"
#include "scenes/ChillingScoresScene.h"
#include "scenes/CleaningMinigameScene.h"
#include "scenes/CupLidSelectScene.h"
#include "scenes/FlavorFillScene.h"
#include "scenes/GalleryScene.h"
#include "scenes/GlobalObjectPrefab.h"
#include "scenes/DecorateScene.h"
#include "scenes/DrinkScene.h"
#include "scenes/KivoRootPrefab.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PaintCupPopupPrefab.h"
#include "scenes/PopupPrefabs.h"
#include "platform/services/AppEvents.h"
#include "scenes/UiKit.h"
#include "platform/services/GameDialogs.h"
#include "platform/ui/KeyboardField.h"
#include "platform/ui/TurnDevicePrompt.h"
#include "support/MessageDialogController.h"
#include "support/ParentalGateController.h"
#include "support/PopupController.h"

namespace kivo {

namespace {
const std::pair<const char*, std::vector<std::unique_ptr<engine::Element>> (*)()> scenes[] = {
    {"MainMenu", BuildMainMenuScene},
    {"CupLidSelect", BuildCupLidSelectScene},
    {"FlavorFill", BuildFlavorFillScene},
    {"CleaningMinigame", BuildCleaningMinigameScene},
    {"Decorate", BuildDecorateScene},
    {"Drink", BuildDrinkScene},
    {"ChillingMinigame", BuildChillingMinigameScene},
    {"ChillingScores", BuildChillingScoresScene},
    {"Gallery", BuildGalleryScene},
};
}  // namespace

// Reads only the constant table, so it needs no engine and works before SetupGame has run.
std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& scene : scenes) names.emplace_back(scene.first);
    return names;
}

void SetupGame(engine::Engine& engine) {
    auto& templates = engine.Templates();
    templates.Register("Prefabs/GlobalObject", BuildGlobalObjectPrefab);
    templates.Register("Prefabs/KivoRoot", BuildKivoRootPrefab);
    templates.Register("Prefabs/InfoPopup", BuildInfoPopupPrefab);
    templates.Register("Prefabs/MoreGamesPopup", BuildMoreGamesPopupPrefab);
    templates.Register(ParentalGateController::prefabPath, BuildParentalGatePopupPrefab);
    templates.Register(MessageDialogController::prefabPath, BuildMessageDialogPrefab);
    templates.Register(ui::categoryItemPrefabPath, ui::BuildCategoryItemPrefab);
    templates.Register("Prefabs/PaintCupPopup", BuildPaintCupPopupPrefab);
    templates.Register(myFlavorPopupPrefabPath, BuildMyFlavorPopupPrefab);

    for (const auto& [name, build] : scenes) engine.Scenes().Register(name, build);
    // What the game keeps in the preference store; a file that grows too large gives up the rest.
    engine.Prefs().DeclareOwnKeys({AudioManager::kMusicVolumeKey, AudioManager::kSoundVolumeKey,
                                   GlobalObject::kLastLaunchTimestamp, GlobalObject::kRatingDeclined,
                                   DrinkController::kCompletedDrinkCount, ChillingScoresController::kChillingScores,
                                   ChillingScoresController::kChillingNames});

    // The desktop's typing field closes with the game's own done button, a wordless tick.
    if (auto* field = engine::KeyboardField::Find(engine))
        field->SetDonePicture(engine.Res().LoadTexture("Textures/UI/ButtonDone"));
    // A phone held sideways, too short for finger-sized controls, asks without words to be turned.
    if (auto* prompt = engine::TurnDevicePrompt::Find(engine)) {
        prompt->SetPicture(engine.Res().LoadTexture("Textures/UI/TurnDevice"));
        prompt->SetSmallestControl(ui::smallestControl, ui::referenceSize);
    }

    // Where each scene's controls lead (Next, Previous, Restart, the chilling game and its board),
    // so that those scenes are ready before the tap.
    auto& scenes = engine.Scenes();
    scenes.SetNeighbours("MainMenu", {"CupLidSelect", "Gallery"});
    scenes.SetNeighbours("CupLidSelect", {"FlavorFill", "MainMenu"});
    scenes.SetNeighbours("FlavorFill", {"CleaningMinigame", "CupLidSelect"});
    scenes.SetNeighbours("CleaningMinigame", {"Decorate", "FlavorFill"});
    scenes.SetNeighbours("Decorate", {"Drink", "FlavorFill"});
    scenes.SetNeighbours("Drink", {"ChillingMinigame", "Decorate", "MainMenu"});
    scenes.SetNeighbours("ChillingMinigame", {"ChillingScores", "Drink"});
    scenes.SetNeighbours("ChillingScores", {"ChillingMinigame"});
    scenes.SetNeighbours("Gallery", {"MainMenu", "Drink"});

    // Only the main menu with nothing open over it has no step back: there the system's back may
    // leave the game; everywhere else it is the game's back key.
    if (auto* events = engine.FindService<engine::AppEvents>())
        events->SetMayLeave([&engine] {
            return engine.Scenes().ActiveSceneName() == "MainMenu" && !PopupController::popupShown;
        });

    // The window's dialogs are the game's own popups.
    if (auto* dialogs = dynamic_cast<engine::GameDialogs*>(engine.FindService<engine::Dialogs>()))
        dialogs->SetPresenter(MessageDialogController::Present);
}

}  // namespace kivo
