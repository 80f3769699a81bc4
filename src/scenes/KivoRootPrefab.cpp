#include "scenes/KivoRootPrefab.h"

#include "drink/KivoRoot.h"
#include "platform/input/PointerListener.h"
#include "platform/ui/PolygonMask.h"
#include "platform/ui/TextureImage.h"
#include "support/DraggableGraphic.h"

namespace kivo {

namespace {
engine::TextureImage* Part(engine::Element* parent, const char* name, engine::Vec2 position, engine::Vec2 size) {
    engine::Element* e = parent->CreateChild(name);
    e->SetLocalPosition({position.x, position.y, 0});
    e->SetSize(size);
    auto* image = e->AddComponent<engine::TextureImage>();
    image->SetReceivesTouches(false);
    image->SetEnabled(false);
    return image;
}

engine::TextureImage* PaintLayer(engine::Element* parent, const char* name, engine::Vec2 position,
                                 engine::Vec2 size) {
    engine::TextureImage* image = Part(parent, name, position, size);
    image->SetTexture(std::make_shared<engine::Texture>(static_cast<int>(size.x), static_cast<int>(size.y)));
    image->SetEnabled(true);
    return image;
}

// Paint shows only on the cup or lid itself, not in the see-through corners of its picture; the
// outlines follow the shape that every cup and every lid picture shares (a tumbler under a rim; a
// dome on a band).
const std::vector<engine::Vec2> cupOutline = {{-158, 285}, {158, 285}, {158, 250}, {127, -280}, {120, -287},
                                              {-120, -287}, {-127, -280}, {-158, 250}};
const std::vector<engine::Vec2> lidOutline = {{-170, -78}, {170, -78}, {170, -10}, {140, 20}, {90, 42},
                                              {40, 58},    {0, 64},    {-40, 58}, {-90, 42}, {-140, 20}, {-170, -10}};

engine::Element* PaintMask(engine::Element* parent, const char* name, engine::Vec2 position, engine::Vec2 size,
                           const std::vector<engine::Vec2>& outline) {
    engine::Element* mask = parent->CreateChild(name);
    mask->SetLocalPosition({position.x, position.y, 0});
    mask->SetSize(size);
    mask->AddComponent<engine::PolygonMask>()->SetPoints(outline);
    return mask;
}
}  // namespace

// The filling root stands at (0, 0) when full and is scaled so that the twenty layers of a full
// drink span the inside of the cup, the first one's crest just above the cup's floor. A layer
// starts where its own offset puts it above the stack's top and rises to its place; with no
// offset it grows out from behind the layer below instead of popping up over it.
constexpr float fillingScale = 0.7f;
constexpr float snowLayerOffsetY = 0;

std::unique_ptr<engine::Element> BuildSnowLayerPrefab() {
    auto layer = std::make_unique<engine::Element>("SnowLayer");
    layer->SetLocalPosition({0, snowLayerOffsetY, 0});
    layer->SetSize({470, 150});
    auto* image = layer->AddComponent<engine::TextureImage>();
    image->SetReceivesTouches(false);
    return layer;
}

// Stickers may reach a little past the cup's sides, so that a large one can still be moved, but
// stay below the lid's rim, which is drawn over them.
constexpr engine::Vec2 decalAreaSize{480, 496};

// One sticker, centred on its position, dragged inside the sticker area.
std::unique_ptr<engine::Element> BuildDecalPrefab(engine::Element* decalArea) {
    auto decal = std::make_unique<engine::Element>("Decal");
    auto* image = decal->AddComponent<engine::TextureImage>();
    image->SetReceivesTouches(false);
    // A finger on the sticker's transparent corners is not on the sticker.
    image->SetAlphaHitTestMinimumThreshold(0.1f);
    decal->AddComponent<DraggableGraphic>()->clampToRectTransform = decalArea;
    return decal;
}

std::unique_ptr<engine::Element> BuildKivoRootPrefab() {
    auto root = std::make_unique<engine::Element>("KivoRoot");
    root->SetSize(KivoRoot::cupSize);
    auto* kivo = root->AddComponent<KivoRoot>();

    kivo->strawImage = Part(root.get(), "Straw", {120, 330}, KivoRoot::strawSize);
    auto* straw = kivo->strawImage->Owner().AddComponent<engine::PointerListener>();
    straw->onDown = [kivo](engine::PointerEventData&) { kivo->StartDrinking(); };
    straw->onUp = [kivo](engine::PointerEventData&) { kivo->StopDrinking(); };
    // The straw takes the pointer only where it is drawn, not over its whole transparent square.
    kivo->strawImage->SetAlphaHitTestMinimumThreshold(0.1f);

    kivo->cupImage = Part(root.get(), "Cup", {0, 0}, KivoRoot::cupSize);

    engine::Element* mask = root->CreateChild("FillingMask");
    mask->SetSize(KivoRoot::cupSize);
    // The inside of the cup: a little narrower than the cup, wider at the rim.
    mask->AddComponent<engine::PolygonMask>()->SetPoints({{-128, -272}, {128, -272}, {150, 262}, {-150, 262}});
    kivo->fillingRootTrans = mask->CreateChild("FillingRoot");
    kivo->fillingRootTrans->SetLocalScale({fillingScale, fillingScale, 1});
    kivo->snowLayerPrefab = engine::ObjectTemplate("Prefabs/SnowLayer", BuildSnowLayerPrefab);

    kivo->paintCupImage = PaintLayer(PaintMask(root.get(), "PaintCupMask", {0, 0}, KivoRoot::cupSize, cupOutline),
                                     "PaintCup", {0, 0}, KivoRoot::cupSize);
    kivo->logoImage = Part(root.get(), "Logo", {0, -20}, {200, 200});
    kivo->decalRootTrans = root->CreateChild("DecalRoot");
    kivo->decalRootTrans->SetSize(decalAreaSize);
    kivo->decalPrefab = engine::ObjectTemplate(
        "Prefabs/Decal", [area = kivo->decalRootTrans] { return BuildDecalPrefab(area); });

    kivo->lidImage = Part(root.get(), "Lid", {0, 330}, KivoRoot::lidSize);
    kivo->paintLidImage = PaintLayer(PaintMask(root.get(), "PaintLidMask", {0, 330}, KivoRoot::lidSize, lidOutline),
                                     "PaintLid", {0, 0}, KivoRoot::lidSize);
    return root;
}

}  // namespace kivo
