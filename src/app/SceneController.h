#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Canvas;
class Element;
}  // namespace engine

namespace kivo {

class KivoRoot;

// Base of every scene's controller. Bootstraps the run on the first scene, gives scenes that
// show the drink a fresh KivoRoot rebuilt from the drink memory, and switches scenes while
// remembering the one being left.
class SceneController : public engine::Component {
public:
    static constexpr const char* globalObjectPrefabPath = "Prefabs/GlobalObject";
    static constexpr const char* kivoRootPrefabPath = "Prefabs/KivoRoot";

    static SceneController* currentSceneCtrl() { return currentSceneCtrlValue; }
    static const std::string& previousSceneName() { return previousSceneNameValue; }
    // Forgets everything a run has set up, as a new start of the application does (tests).
    static void ResetRunState();

    void SwitchScene(const std::string& sceneStr);
    void LoadPreviousScene(const std::string& backupName);
    KivoRoot* kivoRoot() const { return kivoRootScript; }

    // Scene-configured.
    engine::Canvas* mainCanvas = nullptr;
    engine::Element* kivoParentTrans = nullptr;
    bool requiresKivoRoot = false;

protected:
    void Awake() override;
    // The back-key rule: scene controllers other than the main menu's call this first in Update.
    // When no popup is shown, on Android, and the back key went down this frame, runs BackAction;
    // not in the scene's first moments, when the press was meant for the scene before.
    void RunBackKeyRule();
    virtual void BackAction() {}

    KivoRoot* kivoRootScript = nullptr;

private:
    static SceneController* currentSceneCtrlValue;
    static bool isInitialSceneLoaded;
    static std::string previousSceneNameValue;
};

}  // namespace kivo
