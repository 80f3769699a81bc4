// The stickers of KivoRoot: adding, removing, their drink memory and the two-finger gestures.
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "drink/GameplayExtensions.h"
#include "drink/KivoRoot.h"
#include "platform/data/Json.h"
#include "platform/input/GestureManager.h"
#include "platform/input/RotateGestureRecognizer.h"
#include "platform/input/ScaleGestureRecognizer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/TextureImage.h"
#include "support/DraggableGraphic.h"

namespace kivo {

namespace {
// Below this squared length a vector counts as zero: the default placement.
constexpr float zeroSquared = 9.99999944e-11f;
bool IsZero(engine::Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z < zeroSquared; }
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
constexpr float radiansToDegrees = 57.29578f;

engine::GestureManager* Gestures() { return engine::Engine::Get().FindService<engine::GestureManager>(); }
}  // namespace

engine::Vec3 KivoRoot::FreeDecalSpot() const {
    // Spots on the cup's face below the lid, where a sticker of the default size stays inside the
    // area it can be dragged in; those nearer the face's upper middle are taken first on a tie.
    constexpr float columns[] = {-70, 0, 70};
    constexpr float rows[] = {150, 75, 0, -75, -150};
    constexpr engine::Vec2 home{0, 60};
    constexpr float crowded = 60;  // nearer than this to another sticker's centre, it hides it
    constexpr engine::Vec2 beside{30, -30};

    std::vector<engine::Vec2> taken;
    for (const auto& child : decalRootTrans->Children())
        if (!child->IsPendingDestroy()) taken.push_back(child->LocalPosition().XY());
    if (logoImage && logoImage->Enabled())
        taken.push_back(decalRootTrans->InverseTransformPoint(logoImage->Owner().WorldPosition().XY()));

    engine::Vec2 best = home;
    float bestRoom = -1, bestFromHome = 0;
    for (float y : rows)
        for (float x : columns) {
            const engine::Vec2 spot{x, y};
            float room = std::numeric_limits<float>::max();
            for (engine::Vec2 t : taken) room = std::min(room, (spot - t).Length());
            const float fromHome = (spot - home).Length();
            if (room > bestRoom || (room == bestRoom && fromHome < bestFromHome)) {
                best = spot;
                bestRoom = room;
                bestFromHome = fromHome;
            }
        }
    if (bestRoom >= crowded) return {best.x, best.y, 0};
    // The face is full: step off the newest sticker, back the other way at the face's edge.
    const engine::Vec2 newest = NewestDecal() ? NewestDecal()->LocalPosition().XY() : home;
    engine::Vec2 next = newest + beside;
    if (next.x > columns[2] || next.y < rows[4]) next = newest - beside;
    return {std::clamp(next.x, columns[0], columns[2]), std::clamp(next.y, rows[4], rows[0]), 0};
}

engine::Vec3 KivoRoot::LimitDecalScale(engine::Vec3 scale, engine::Vec2 pictureSize, engine::Vec3 fallback) {
    if (!std::isfinite(scale.x) || !std::isfinite(scale.y) || !std::isfinite(scale.z)) return fallback;
    const float side = std::max(std::fabs(scale.x * pictureSize.x), std::fabs(scale.y * pictureSize.y));
    if (!(side > 0)) return fallback;
    const float factor = std::clamp(side, minDecalSide, maxDecalSide) / side;
    // z has no picture to measure, but is stored: it is held in step with x and y.
    return {scale.x * factor, scale.y * factor, scale.z * factor};
}

engine::Element* KivoRoot::NewestDecal() const {
    // A sticker removed in this frame stays a child until the frame ends; it no longer counts.
    const auto& children = decalRootTrans->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (!(*it)->IsPendingDestroy()) return it->get();
    return nullptr;
}

int KivoRoot::DecalCount() const {
    int count = 0;
    for (const auto& child : decalRootTrans->Children())
        if (!child->IsPendingDestroy()) ++count;
    return count;
}

void KivoRoot::AddDecal(const std::string& decalName, engine::Vec3 initialPos, engine::Vec3 initialRot,
                        engine::Vec3 initialScale) {
    if (decalName.empty()) return;
    engine::Element* decal = engine::Engine::Get().Instantiate(decalPrefab, decalRootTrans);
    if (!decal) return;
    decal->SetName(decalName);
    auto* image = decal->GetComponent<engine::TextureImage>();
    engine::TexturePtr tex = LoadPartTexture("Textures/Decals/" + decalName);
    if (image) {
        image->SetTexture(tex);
        image->SetReceivesTouches(areDecalsCurrentlyEnabled);
    }
    if (tex) decal->SetSize({static_cast<float>(tex->Width()), static_cast<float>(tex->Height())});
    decal->SetLocalPosition(initialPos);
    decal->SetLocalEulerAngles(initialRot);
    const bool isDefault = IsZero(initialScale);
    decal->SetLocalScale(isDefault ? engine::Vec3{1, 1, 1} : initialScale);
    // The small stickers appear half as large again; the newer, larger pictures at their size.
    if (isDefault && !StartsWith(decalName, "NewDecal") && !StartsWith(decalName, "DecalBear"))
        decal->SetLocalScale({1.5f, 1.5f, 1});
}

bool KivoRoot::RemovePriorDecal() {
    engine::Element* newest = NewestDecal();
    if (!newest) return false;
    engine::Engine::Get().Destroy(newest);
    return true;
}

int KivoRoot::RemoveAllDecals(bool shouldUpdate) {
    int count = 0;
    for (const auto& child : decalRootTrans->Children()) {
        if (child->IsPendingDestroy()) continue;
        engine::Engine::Get().Destroy(child.get());
        ++count;
    }
    if (shouldUpdate) lastDecalNameJson = lastDecalPosJson = lastDecalRotJson = lastDecalScaleJson = "[]";
    return count;
}

void KivoRoot::EnableAllDecals(bool isEnabled) {
    areDecalsCurrentlyEnabled = isEnabled;
    for (engine::TextureImage* image : decalRootTrans->GetComponentsInChildren<engine::TextureImage>(false))
        image->SetReceivesTouches(isEnabled);
}

void KivoRoot::UpdateLastDecalData() {
    using GlobalExtensions::GameplayExtensions;
    engine::Json names = engine::Json::array(), positions = engine::Json::array(), rotations = engine::Json::array(),
                 scales = engine::Json::array();
    for (const auto& child : decalRootTrans->Children()) {
        if (child->IsPendingDestroy()) continue;
        names.push_back(child->Name());
        positions.push_back(GameplayExtensions::ToJSON(child->LocalPosition()));
        rotations.push_back(GameplayExtensions::ToJSON(child->LocalEulerAngles()));
        scales.push_back(GameplayExtensions::ToJSON(child->LocalScale()));
    }
    lastDecalNameJson = engine::JsonWrite(names);
    lastDecalPosJson = engine::JsonWrite(positions);
    lastDecalRotJson = engine::JsonWrite(rotations);
    lastDecalScaleJson = engine::JsonWrite(scales);
}

void KivoRoot::LoadDecalData(const std::string& decalNameJson, const std::string& decalPosJson,
                             const std::string& decalRotJson, const std::string& decalScaleJson) {
    using GlobalExtensions::GameplayExtensions;
    if (decalNameJson.empty() || decalPosJson.empty() || decalRotJson.empty() || decalScaleJson.empty()) return;
    const auto names = engine::JsonRead(decalNameJson);
    const auto positions = engine::JsonRead(decalPosJson);
    const auto rotations = engine::JsonRead(decalRotJson);
    const auto scales = engine::JsonRead(decalScaleJson);
    // Only the drink's own writes get here; texts that do not fit together restore nothing.
    if (!names || !positions || !rotations || !scales) return;
    if (!names->is_array() || !positions->is_array() || !rotations->is_array() || !scales->is_array()) return;
    const size_t count = names->size();
    if (positions->size() != count || rotations->size() != count || scales->size() != count) return;
    auto text = [](const engine::Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); };
    for (size_t i = 0; i < count; ++i) {
        try {
            AddDecal(text((*names)[i]), GameplayExtensions::ToVector3(text((*positions)[i])),
                     GameplayExtensions::ToVector3(text((*rotations)[i])),
                     GameplayExtensions::ToVector3(text((*scales)[i])));
        } catch (const std::invalid_argument&) {
            // A sticker whose texts do not read is left off; the others still come back.
        }
    }
}

void KivoRoot::SetUpDecalGestures() {
    engine::GestureManager* gestures = Gestures();
    if (!gestures) return;
    scaleGesture = std::make_shared<engine::ScaleGestureRecognizer>();
    scaleGesture->StateUpdated().Add([this](engine::GestureRecognizer& g) { ScaleGestureCallback(g); });
    gestures->AddRecognizer(scaleGesture);
    rotateGesture = std::make_shared<engine::RotateGestureRecognizer>();
    rotateGesture->StateUpdated().Add([this](engine::GestureRecognizer& g) { RotateGestureCallback(g); });
    gestures->AddRecognizer(rotateGesture);
    scaleGesture->AllowSimultaneousExecution(*rotateGesture);
    gestures->AddPassThroughType<DraggableGraphic>();
}

void KivoRoot::TearDownDecalGestures() {
    if (!scaleGesture) return;
    if (engine::GestureManager* gestures = Gestures()) {
        gestures->RemoveRecognizer(*scaleGesture);
        gestures->RemoveRecognizer(*rotateGesture);
        gestures->RemovePassThroughType<DraggableGraphic>();
    }
    // A recognizer still held elsewhere must not call back into a drink that is gone.
    scaleGesture->StateUpdated().Clear();
    rotateGesture->StateUpdated().Clear();
}

void KivoRoot::ScaleGestureCallback(engine::GestureRecognizer& gesture) {
    if (!areDecalsCurrentlyEnabled || gesture.GetState() != engine::GestureRecognizer::State::Executing) return;
    engine::Element* newest = NewestDecal();
    if (!newest) return;
    const float m = static_cast<engine::ScaleGestureRecognizer&>(gesture).ScaleMultiplier();
    const engine::Vec3 scale = newest->LocalScale();
    newest->SetLocalScale(LimitDecalScale(scale * m, newest->Size(), scale));
}

void KivoRoot::RotateGestureCallback(engine::GestureRecognizer& gesture) {
    if (!areDecalsCurrentlyEnabled || gesture.GetState() != engine::GestureRecognizer::State::Executing) return;
    engine::Element* newest = NewestDecal();
    if (!newest) return;
    const float degrees = static_cast<engine::RotateGestureRecognizer&>(gesture).RotationRadians() * radiansToDegrees;
    if (!std::isfinite(degrees)) return;
    const engine::Vec3 euler = newest->LocalEulerAngles();
    newest->SetLocalEulerAngles({euler.x, euler.y, euler.z + degrees});
}

}  // namespace kivo
