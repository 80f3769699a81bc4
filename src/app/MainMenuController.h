#pragma once
#include "app/SceneController.h"
#include "platform/scene/ObjectTemplate.h"

namespace engine {
class Toggle;
}

namespace kivo {

// The home screen: places the logo for the screen's shape, starts the game, opens the
// information and more-games popups and the privacy page, and holds the two sound switches.
class MainMenuController : public SceneController {
public:
    void PlayClick();
    void GalleryClick();
    void MoreGamesClick();
    void InfoClick();
    void PrivacyPolicyDown();
    void PrivacyPolicyClick();
    void OnMusicToggleChanged(bool isOn);
    void OnSoundToggleChanged(bool isOn);

    // Scene-configured.
    engine::ObjectTemplate moreGamesPopupPrefab;
    engine::ObjectTemplate infoPopupPrefab;
    engine::Element* logoTrans = nullptr;
    engine::Toggle* musicToggle = nullptr;
    engine::Toggle* soundToggle = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OpenPopup(const engine::ObjectTemplate& popupPrefab);
    void PlaceLogo();

    float placedForAspect = 0;
};

}  // namespace kivo
