#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/data/Texture.h"
#include "platform/math/Color.h"
#include "platform/time/Routine.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace engine {
class Element;
class GestureRecognizer;
class RotateGestureRecognizer;
class ScaleGestureRecognizer;
class TextureImage;
}  // namespace engine

namespace kivo {

class PaintHistory;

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

    void SetCup(const std::string& cupName);
    void SetLid(const std::string& lidName);
    void SetStraw(const std::string& strawName);
    void SetLogo(const std::string& logoName);
    bool hasCupBeenSet() const;
    bool hasLidBeenSet() const;
    bool hasStrawBeenSet() const;
    // Drinking sinks the offset by drinkRate a second; at drunkOffset the cup counts as drunk, and
    // that is the moment its filling is drawn gone from the cup.
    static constexpr float drinkRate = 256;
    static constexpr float drunkOffset = -870;
    bool hasBeenDrunk() const { return currentDrinkOffset <= drunkOffset; }
    // Shows the filling sunk to the offset, as drinking that far leaves it.
    void ShowDrunkTo(float offset);

    // Stickers. They are the children of decalRootTrans, oldest first; the gestures act on the
    // newest, one-finger drags on the one under the finger.
    void AddDecal(const std::string& decalName, engine::Vec3 initialPos, engine::Vec3 initialRot,
                  engine::Vec3 initialScale);
    bool RemovePriorDecal();
    int RemoveAllDecals(bool shouldUpdate);
    void EnableAllDecals(bool isEnabled);
    void UpdateLastDecalData();
    bool AreDecalsCurrentlyEnabled() const { return areDecalsCurrentlyEnabled; }
    // The stickers still on the drink (one removed in this frame is gone already).
    int DecalCount() const;
    // Where a new sticker of that name is seen: the spot of the sticker area, with the sticker
    // inside it at its default size, where it covers least of the stickers and the logo already
    // there; of spots that cover equally little, the one nearest the face's upper middle.
    engine::Vec3 FreeDecalSpot(const std::string& decalName) const;
    // The part of a sticker's or the logo's square that its picture fills, as a disc's radius
    // over the square's larger side: the pictures are round-ish within a transparent margin.
    static constexpr float decalFootprint = 0.36f;
    // A sticker's shown size (its larger side, in the drink's units) stays between what a finger
    // can still hold and the cup's width, whatever the pinch or the wheel asks.
    static constexpr float minDecalSide = 130;
    static constexpr float maxDecalSide = cupSize.x;
    // The scale that keeps a picture of that size within those sides; a scale that is not finite
    // gives back `fallback`.
    static engine::Vec3 LimitDecalScale(engine::Vec3 scale, engine::Vec2 pictureSize, engine::Vec3 fallback);

    void EnableDrinking(bool isEnabled);
    // Bound to the straw's press and release.
    void StartDrinking() { isDrinking = true; }
    void StopDrinking() { isDrinking = false; }
    void Refill();

    // Adds one slush layer of colour c on top of the stack. Without forceInstant the layer is
    // written into the drink memory at once and rises into place over half a second; with it the
    // layer is put in place within the call and the memory is left alone (rebuilding a drink).
    engine::Routine AddSnowLayer(engine::Color c, bool forceInstant);
    bool isFull() const { return currentSnowHeight >= finalSnowHeight; }
    static void ResetLastFillingData() { lastFillingJson = "[]"; }
    // The filling's colours in the drink memory, each once, bottom layer first.
    static std::vector<engine::Color> GetLastUniqueColors();
    // One dab of the brush in colour c at the pointer, on the cup's and/or the lid's paint.
    void Paint(const engine::TexturePtr& brushTex, engine::Color c);
    void SavePaintTextures();
    void ResetLastPaintTextures();
    // When set, every dab first hands the pixels it is about to replace to the history (undo).
    PaintHistory* paintHistory = nullptr;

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
    // How far the filling root sinks for the whole filling to be drawn gone; -1 until worked out.
    float FillingTravel();
    float fillingTravel = -1;
    float currentSnowHeight = initialSnowHeight;

    // The two-finger gestures on the newest sticker, made in the creation step.
    std::shared_ptr<engine::ScaleGestureRecognizer> scaleGesture;
    std::shared_ptr<engine::RotateGestureRecognizer> rotateGesture;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Shows the part's texture in the element, or the neutral fallback when it has none.
    static engine::TexturePtr LoadPartTexture(const std::string& path);
    static void ShowPart(engine::TextureImage* image, const std::string& folder, const std::string& name,
                         const engine::Vec2* size);
    void LoadPaintLayers();
    void LoadFillingData(const std::string& fillingJson);
    // The layer colours of a filling text; entries that are not colour texts are skipped.
    static std::vector<engine::Color> ReadFillingColors(const std::string& fillingJson);
    // Writes one dab into the texture at a point in its part's local space, clipped to the texture.
    static void WriteDab(const engine::TexturePtr& target, const engine::Texture& brush, engine::Vec2 localPoint,
                         engine::Color c, PaintHistory* history);
    void LoadDecalData(const std::string& decalNameJson, const std::string& decalPosJson,
                       const std::string& decalRotJson, const std::string& decalScaleJson);
    engine::Element* NewestDecal() const;
    void SetUpDecalGestures();
    void TearDownDecalGestures();
    void ScaleGestureCallback(engine::GestureRecognizer& gesture);
    void RotateGestureCallback(engine::GestureRecognizer& gesture);

    bool areDecalsCurrentlyEnabled = false;
};

}  // namespace kivo
