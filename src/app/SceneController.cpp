/*
 * Sets up each scene as its controller wakes and moves the run from one scene to the next. The
 * state is static because controllers come and go with their scenes: the current controller,
 * whether the run's first-scene work is done, and the name of the scene last left. Awake registers
 * the controller before it creates anything, and derived controllers that override it need to call
 * it.
 */
#include "app/SceneController.h"

#include "drink/KivoRoot.h"
#include "platform/services/Device.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Canvas.h"
#include "support/PopupController.h"
#include "support/PopupLayer.h"

namespace kivo {

SceneController* SceneController::currentSceneCtrlValue = nullptr;
bool SceneController::isInitialSceneLoaded = false;
std::string SceneController::previousSceneNameValue;

void SceneController::ResetRunState() {
    currentSceneCtrlValue = nullptr;
    isInitialSceneLoaded = false;
    previousSceneNameValue.clear();
}

void SceneController::Awake() {
    auto& eng = engine::Engine::Get();
    currentSceneCtrlValue = this;
    // The finder captures nothing and looks up the current controller each time it is asked, so it
    // follows scene changes. It gives null while there is no controller or no canvas.
    PopupLayer::SetFinder([] {
        SceneController* scene = currentSceneCtrlValue;
        return scene && scene->mainCanvas ? &scene->mainCanvas->Owner() : nullptr;
    });
    if (requiresKivoRoot) {
        engine::Element* drink = eng.Instantiate(kivoRootPrefabPath, kivoParentTrans, false);
        kivoRootScript = drink ? drink->GetComponent<KivoRoot>() : nullptr;
    }
    if (!isInitialSceneLoaded) {
        isInitialSceneLoaded = true;
        if (auto* device = eng.FindService<engine::Device>()) device->SetFullScreen(true);
        eng.Instantiate(globalObjectPrefabPath, nullptr, false);
        if (auto* analytics = eng.FindService<engine::Analytics>()) analytics->CustomEvent("FirstSceneLoaded", {});
    }
}

// An open popup ends the rule before the key is even looked at, so the scene does not go back
// underneath it.
void SceneController::RunBackKeyRule() {
    auto& eng = engine::Engine::Get();
    if (PopupController::popupShown) return;
    auto* device = eng.FindService<engine::Device>();
    auto* input = eng.FindService<engine::Input>();
    if (!device || !input || !device->IsAndroid() || !input->BackKeyDown()) return;
    // A second press of the back key meant for the scene before does not go back once more.
    if (const auto* events = eng.FindService<engine::EventSystem>(); events && !events->SceneHasSettled()) return;
    BackAction();
}

void SceneController::SwitchScene(const std::string& sceneStr) {
    auto& scenes = engine::Engine::Get().Scenes();
    // The name has to be read before the load is requested, while the scene being left is still
    // the active one.
    const std::string leaving = scenes.ActiveSceneName();
    scenes.Load(sceneStr);  // throws for an unknown name, before anything is recorded
    previousSceneNameValue = leaving;
}

// Going back is itself a switch and records the scene it leaves: after A to B, one call leads to A
// and the next to B again. The backup serves when no scene has been left yet.
void SceneController::LoadPreviousScene(const std::string& backupName) {
    SwitchScene(previousSceneNameValue.empty() ? backupName : previousSceneNameValue);
}

}  // namespace kivo
