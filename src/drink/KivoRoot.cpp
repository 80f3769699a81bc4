/*
 * Rebuilds the drink from the static memory and keeps that memory in step as parts and filling
 * layers are added. The part setters write the name first and then show the picture, so Awake can
 * run the stored names through the same setters. Filling layers stack upwards from a running
 * height, and new ones are appended to the stored colour list. Drinking moves the root of all
 * layers down by a distance measured from their visible pixels, which is cached until a layer is
 * added.
 */
#include "drink/KivoRoot.h"

#include <algorithm>
#include <limits>

#include "drink/GameplayExtensions.h"
#include "platform/data/Json.h"
#include "platform/scene/Engine.h"
#include "platform/time/Tween.h"
#include "platform/ui/PolygonMask.h"
#include "platform/ui/TextureImage.h"

namespace kivo {

// Only the static values change; a drink already on screen keeps showing its parts until another
// is created.
void KivoRoot::ResetDrinkMemory() {
    lastCupName.clear();
    lastLidName.clear();
    lastStrawName.clear();
    lastLogoName.clear();
    lastDecalNameJson = lastDecalPosJson = lastDecalRotJson = lastDecalScaleJson = "[]";
    lastFillingJson = "[]";
    lastPaintCupTex.reset();
    lastPaintLidTex.reset();
}

void KivoRoot::Awake() {
    SetCup(lastCupName);
    SetLid(lastLidName);
    SetStraw(lastStrawName);
    SetLogo(lastLogoName);
    LoadDecalData(lastDecalNameJson, lastDecalPosJson, lastDecalRotJson, lastDecalScaleJson);
    LoadFillingData(lastFillingJson);
    LoadPaintLayers();
    SetUpDecalGestures();
}

void KivoRoot::OnDestroy() { TearDownDecalGestures(); }

engine::TexturePtr KivoRoot::LoadPartTexture(const std::string& path) {
    auto& res = engine::Engine::Get().Res();
    if (auto tex = res.LoadTexture(path)) return tex;
    return res.LoadTexture(missingTexturePath);
}

// An empty name hides the part, and the enabled flag set here is what the has...BeenSet queries
// read. A part whose picture is missing is therefore still counted as set. Without a fixed size
// the element takes the picture's own pixel size.
void KivoRoot::ShowPart(engine::TextureImage* image, const std::string& folder, const std::string& name,
                        const engine::Vec2* size) {
    if (name.empty()) {
        image->SetEnabled(false);
        return;
    }
    engine::TexturePtr tex = LoadPartTexture(folder + name);
    image->SetTexture(tex);
    if (size)
        image->Owner().SetSize(*size);
    else if (tex)
        image->Owner().SetSize({static_cast<float>(tex->Width()), static_cast<float>(tex->Height())});
    image->SetEnabled(true);
}

void KivoRoot::SetCup(const std::string& cupName) {
    lastCupName = cupName;
    ShowPart(cupImage, "Textures/Cups/", cupName, &cupSize);
}

void KivoRoot::SetLid(const std::string& lidName) {
    lastLidName = lidName;
    ShowPart(lidImage, "Textures/Lids/", lidName, &lidSize);
}

void KivoRoot::SetStraw(const std::string& strawName) {
    lastStrawName = strawName;
    ShowPart(strawImage, "Textures/Straws/", strawName, &strawSize);
}

void KivoRoot::SetLogo(const std::string& logoName) {
    lastLogoName = logoName;
    ShowPart(logoImage, "Textures/Logos/", logoName, nullptr);
}

bool KivoRoot::hasCupBeenSet() const { return cupImage->Enabled(); }
bool KivoRoot::hasLidBeenSet() const { return lidImage->Enabled(); }
bool KivoRoot::hasStrawBeenSet() const { return strawImage->Enabled(); }

void KivoRoot::EnableDrinking(bool isEnabled) { strawImage->SetReceivesTouches(isEnabled); }

void KivoRoot::Refill() {
    fillingRootTrans->SetLocalPosition({0, 0, 0});
    currentDrinkOffset = 0;
}

void KivoRoot::Update() {
    if (!isDrinking) return;
    // At 256 units a second, going from 0 to -870 takes about 3.4 seconds of holding, whatever the
    // frame rate.
    ShowDrunkTo(currentDrinkOffset - drinkRate * engine::Engine::Get().Clock().deltaTime);
}

namespace {
// The share of a picture's height, from its bottom, up to its highest row that shows.
float ShownTopShare(const engine::Texture& texture) {
    const int w = texture.Width(), h = texture.Height();
    // A picture without pixels counts as filled to its top.
    if (w <= 0 || h <= 0) return 1;
    const std::vector<uint8_t> bytes = texture.ReadAllPixels32();
    // Pixels with an alpha of no more than this faint trace are treated as not showing, so a
    // nearly transparent fringe does not raise the top.
    const uint8_t trace = engine::Texture::ToByte(0.02f);
    // Rows run bottom-up.
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x)
            if (bytes[(static_cast<size_t>(y) * w + x) * 4 + 3] > trace) return static_cast<float>(y + 1) / h;
    // A picture that shows nowhere has its top at its bottom edge. Otherwise the row index plus
    // one is divided by the height: highest row 79 of 100 gives 0.8.
    return 0;
}
}  // namespace

float KivoRoot::FillingTravel() {
    if (fillingTravel >= 0) return fillingTravel;
    // How far the filling sinks before what shows of its top has gone below the cup's inside.
    float top = -std::numeric_limits<float>::max();
    // Reading all pixels is costly, so each texture is measured once per call however many layers
    // share it. The raw pointers are used only within this call, while the layers hold their
    // textures.
    std::vector<std::pair<const engine::Texture*, float>> shares;  // a few pictures, many layers
    for (const auto& layer : fillingRootTrans->Children()) {
        if (layer->IsPendingDestroy()) continue;
        float share = 1;
        if (const auto* image = layer->GetComponent<engine::TextureImage>(); image && image->GetTexture()) {
            const engine::Texture* texture = image->GetTexture().get();
            auto known = std::find_if(shares.begin(), shares.end(), [texture](const auto& s) { return s.first == texture; });
            if (known == shares.end()) known = shares.insert(shares.end(), {texture, ShownTopShare(*texture)});
            share = known->second;
        }
        // The share is counted from the bottom and the position is the layer's middle, hence the
        // half taken off. A layer at y 320 with height 200 and share 0.9 reaches 320 + 200 * 0.4 =
        // 400.
        top = std::max(top, layer->LocalPosition().y + layer->Size().y * (share - 0.5f));
    }
    // Without layers there is nothing to sink, and the 0 is not cached, so the next call measures
    // again.
    if (top == -std::numeric_limits<float>::max()) return 0;
    // The lowest point of the cup's mask is the true edge; half the cup's height, here -293.5,
    // stands in when there is no mask or it has no points.
    float bottom = -cupSize.y / 2;
    if (const engine::Element* inside = fillingRootTrans->Parent())
        if (const auto* mask = inside->GetComponent<engine::PolygonMask>(); mask && !mask->Points().empty()) {
            bottom = std::numeric_limits<float>::max();
            for (engine::Vec2 p : mask->Points()) bottom = std::min(bottom, p.y);
        }
    // The top is scaled into the parent's space, where the bottom is given: top 400 at scale 1
    // over a bottom of -290 gives 690. The result is kept from going negative, since a negative
    // value means not yet worked out.
    fillingTravel = std::max(top * fillingRootTrans->LocalScale().y - bottom, 0.0f);
    return fillingTravel;
}

// Turns the offset into a share of the travel: -435 is half of -870, so a travel of 600 puts the
// root at -300. The offset is not clamped, so drinking on past -870 sinks the filling further.
void KivoRoot::ShowDrunkTo(float offset) {
    currentDrinkOffset = offset;
    fillingRootTrans->SetLocalPosition({0, offset / -drunkOffset * FillingTravel(), 0});
}

void KivoRoot::LoadPaintLayers() {
    // A drink paints on the textures saved in the drink memory, or on fresh copies of the ones
    // its template gave it, so painting never changes the template's own texture.
    auto show = [](engine::TextureImage* image, const engine::TexturePtr& saved) {
        if (!image) return;
        if (saved)
            image->SetTexture(saved);
        else if (auto tex = image->GetTexture())
            image->SetTexture(tex->Copy());
    };
    show(paintCupImage, lastPaintCupTex);
    show(paintLidImage, lastPaintLidTex);
}

engine::Routine KivoRoot::AddSnowLayer(engine::Color c, bool forceInstant) {
    isFilling = true;
    auto& eng = engine::Engine::Get();
    engine::Element* layer = eng.Instantiate(snowLayerPrefab, fillingRootTrans, false);
    if (!layer) {
        isFilling = false;
        co_return;
    }
    if (auto* image = layer->GetComponent<engine::TextureImage>()) {
        const int n = eng.Rng().Range(0, 4);
        image->SetTexture(eng.Res().LoadTexture(snowLayerPrefixPath + std::to_string(n)));
        image->SetColor(c);
    }
    // The layer starts at the present height, plus whatever offset its template has, and ends one
    // snowOffset higher.
    layer->SetLocalPosition(layer->LocalPosition() + engine::Vec3{0, currentSnowHeight, 0});
    // A new layer can raise the top of the filling, so the measured travel is thrown away.
    fillingTravel = -1;
    // Drawn behind the layers already there, so each lower layer's crest overlaps the next.
    layer->SetAsFirstSibling();
    // The height moves on before the rise is awaited, so it already counts this layer. The first
    // layer goes from -450 to -410, and the twentieth reaches 350, the first height past the 320
    // that makes the cup full.
    currentSnowHeight += snowOffset;
    const engine::Vec3 place{0, currentSnowHeight, 0};
    // A rebuild leaves here, before the memory is written; otherwise each scene that shows the
    // drink would append its layers to the list again.
    if (forceInstant) {
        layer->SetLocalPosition(place);
        isFilling = false;
        co_return;
    }
    // A stored text that cannot be read or is not a list is replaced by a new list, so the layer
    // being added is still recorded.
    engine::Json filling = engine::JsonRead(lastFillingJson).value_or(engine::Json::array());
    if (!filling.is_array()) filling = engine::Json::array();
    filling.push_back(GlobalExtensions::GameplayExtensions::ToJSON(c));
    // Stored before the wait, so a scene left in the middle of the rise does not lose the layer.
    lastFillingJson = engine::JsonWrite(filling);
    engine::TweenHandle rise = eng.Tweens().LocalMove(*layer, place, 0.5f);
    co_await engine::WaitTween{rise};
    isFilling = false;
}

std::vector<engine::Color> KivoRoot::ReadFillingColors(const std::string& fillingJson) {
    std::vector<engine::Color> colors;
    if (fillingJson.empty()) return colors;
    const std::optional<engine::Json> filling = engine::JsonRead(fillingJson);
    if (!filling || !filling->is_array()) return colors;
    for (const engine::Json& entry : *filling) {
        if (!entry.is_string()) continue;
        try {
            colors.push_back(GlobalExtensions::GameplayExtensions::ToColor(entry.get<std::string>()));
        } catch (const std::exception&) {
            // Only this class writes the filling text; a broken entry is left out, not fatal.
        }
    }
    return colors;
}

// The colours are parsed into a list of their own before the first layer is added. The stored
// order is the stacking order, bottom first, and the instant form never reaches a wait, so the
// layers do not overlap in time.
void KivoRoot::LoadFillingData(const std::string& fillingJson) {
    for (const engine::Color& c : ReadFillingColors(fillingJson)) StartRoutine(AddSnowLayer(c, true));
}

// Works from the stored text, not from the layers on screen. A colour keeps the place of its first
// appearance: red, blue, red gives red, blue.
std::vector<engine::Color> KivoRoot::GetLastUniqueColors() {
    std::vector<engine::Color> unique;
    for (const engine::Color& c : ReadFillingColors(lastFillingJson))
        if (std::find(unique.begin(), unique.end(), c) == unique.end()) unique.push_back(c);
    return unique;
}

}  // namespace kivo
