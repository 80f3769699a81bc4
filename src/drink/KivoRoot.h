#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/data/Texture.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace engine {
class Element;
class TextureImage;
}  // namespace engine

namespace kivo {

// The drink. Every scene that shows it creates a fresh one, which rebuilds itself from the drink
// memory: the static `last...` values that carry the drink from scene to scene for the run.
class KivoRoot : public engine::Component {
public:
    // Drink memory.
    static inline std::string lastCupName;
    static inline std::string lastLidName;
    static inline std::string lastStrawName;
    static inline std::string lastLogoName;
    static inline std::string lastDecalNameJson = "[]";
    static inline std::string lastDecalPosJson = "[]";
    static inline std::string lastDecalRotJson = "[]";
    static inline std::string lastDecalScaleJson = "[]";
    static inline std::string lastFillingJson = "[]";
    static inline engine::TexturePtr lastPaintCupTex;
    static inline engine::TexturePtr lastPaintLidTex;
    // Back to the start of a run (tests; a new start of the application).
    static void ResetDrinkMemory();

    static constexpr const char* snowLayerPrefixPath = "Textures/SnowLayers/Snow";
    static constexpr float snowOffset = 40;
    static constexpr float finalSnowHeight = 320;
    static constexpr float initialSnowHeight = -450;
    static constexpr engine::Vec2 cupSize{320, 587};
    static constexpr engine::Vec2 lidSize{341, 164};
    static constexpr engine::Vec2 strawSize{683, 1024};
    // Shown for a part whose texture is missing.
    static constexpr const char* missingTexturePath = "Textures/Common/Missing";

    static std::vector<engine::Color> GetLastUniqueColors();
    static void ResetLastFillingData();

    void SetCup(const std::string& cupName);
    void SetLid(const std::string& lidName);
    void SetStraw(const std::string& strawName);
    void SetLogo(const std::string& logoName);
    bool hasCupBeenSet() const;
    bool hasLidBeenSet() const;
    bool hasStrawBeenSet() const;
    bool hasBeenDrunk() const { return currentDrinkOffset <= -870; }

    void EnableDrinking(bool isEnabled);
    // Bound to the straw's press and release.
    void StartDrinking() { isDrinking = true; }
    void StopDrinking() { isDrinking = false; }
    void Refill();

    // Scene-configured parts of the drink's template.
    engine::ObjectTemplate decalPrefab;
    engine::ObjectTemplate snowLayerPrefab;
    engine::TextureImage* cupImage = nullptr;
    engine::TextureImage* lidImage = nullptr;
    engine::TextureImage* strawImage = nullptr;
    engine::TextureImage* logoImage = nullptr;
    engine::TextureImage* paintCupImage = nullptr;
    engine::TextureImage* paintLidImage = nullptr;
    engine::Element* decalRootTrans = nullptr;
    engine::Element* fillingRootTrans = nullptr;

    bool isFilling = false;
    bool isDrinking = false;
    float currentDrinkOffset = 0;
    float currentSnowHeight = initialSnowHeight;

protected:
    void Awake() override;
    void Update() override;

private:
    // Shows the part's texture in the element, or the neutral fallback when it has none.
    static engine::TexturePtr LoadPartTexture(const std::string& path);
    static void ShowPart(engine::TextureImage* image, const std::string& folder, const std::string& name,
                         const engine::Vec2* size);
    void LoadPaintLayers();

    bool areDecalsCurrentlyEnabled = false;
};

}  // namespace kivo
