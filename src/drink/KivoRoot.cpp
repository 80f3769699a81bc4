#include "drink/KivoRoot.h"

#include "platform/scene/Engine.h"
#include "platform/ui/TextureImage.h"

namespace kivo {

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
    LoadPaintLayers();
    SetUpDecalGestures();
}

void KivoRoot::OnDestroy() { TearDownDecalGestures(); }

engine::TexturePtr KivoRoot::LoadPartTexture(const std::string& path) {
    auto& res = engine::Engine::Get().Res();
    if (auto tex = res.LoadTexture(path)) return tex;
    return res.LoadTexture(missingTexturePath);
}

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
    const float dt = engine::Engine::Get().Clock().deltaTime;
    fillingRootTrans->SetLocalPosition(fillingRootTrans->LocalPosition() - engine::Vec3{0, 256 * dt, 0});
    currentDrinkOffset = fillingRootTrans->LocalPosition().y;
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

}  // namespace kivo
