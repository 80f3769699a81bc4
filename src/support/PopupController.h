#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/time/Routine.h"

namespace engine {
class Element;
class Image;
}  // namespace engine

namespace kivo {

// Base of every modal popup: a dimming image behind a panel. Animates itself in when created
// and out when closed (in unscaled time, so it works while the game is paused), then removes
// itself. While a popup is enabled, popupShown tells the scenes to leave the back key alone.
class PopupController : public engine::Component {
public:
    static constexpr float animDuration = 0.4f;
    static inline bool popupShown = false;

    void Close();
    bool isAnimating() const { return isAnimatingValue; }

    // Scene-configured.
    engine::Element* rootTrans = nullptr;
    engine::Image* fadeImage = nullptr;

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::ObjectTemplate chainPopupOnClose;

private:
    engine::Routine ShowRoutine();
    engine::Routine HideRoutine();

    float origFadeAlpha = 1;
    bool isAnimatingValue = false;
};

}  // namespace kivo
