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
// The threshold is on the squared length, so a vector shorter than about 0.00001 counts as zero. A
// NaN component makes the comparison false, so such a vector is not taken for zero.
bool IsZero(engine::Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z < zeroSquared; }
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
constexpr float radiansToDegrees = 57.29578f;

engine::GestureManager* Gestures() { return engine::Engine::Get().FindService<engine::GestureManager>(); }


// Returns the area two discs share. The two early returns must come before the divisions: they
// catch coinciding centres and a zero radius, so neither d nor a radius is zero below. For two
// radii of 5 at distance 6, the sectors give about 46.4 and the triangles 24, leaving about 22.4.
float DiscOverlap(engine::Vec2 a, float ra, engine::Vec2 b, float rb) {
    const float d = (a - b).Length();
    if (d >= ra + rb) return 0;
    const float small = std::min(ra, rb), large = std::max(ra, rb);
    constexpr float pi = 3.14159265f;
    if (d <= large - small) return pi * small * small;
    // The lens where the two discs meet.
    const float a1 = std::acos(std::clamp((d * d + ra * ra - rb * rb) / (2 * d * ra), -1.0f, 1.0f));
    const float a2 = std::acos(std::clamp((d * d + rb * rb - ra * ra) / (2 * d * rb), -1.0f, 1.0f));
    // By Heron's formula half the root of k is the area of the two triangles that the sectors
    // count too much. Rounding can push k slightly below zero when the discs barely touch, hence
    // the max before the root.
    const float k = (-d + ra + rb) * (d + ra - rb) * (d - ra + rb) * (d + ra + rb);
    return ra * ra * a1 + rb * rb * a2 - 0.5f * std::sqrt(std::max(k, 0.0f));
}

}  // namespace

// Tries a grid of 17 by 17 centres and returns the one whose disc covers the least of the live
// stickers and the logo, preferring the spot nearest home among near ties. Overlaps are summed per
// disc, so an area under two stickers counts twice.
engine::Vec3 KivoRoot::FreeDecalSpot(const std::string& decalName) const {
    struct Disc {
        engine::Vec2 centre;
        float radius;
    };
    // The absolute values keep the radius positive for a mirrored sticker with a negative scale.
    auto footprint = [](engine::Vec2 size, engine::Vec3 scale) {
        return decalFootprint * std::max(std::fabs(size.x * scale.x), std::fabs(size.y * scale.y));
    };
    std::vector<Disc> taken;
    for (const auto& child : decalRootTrans->Children())
        if (!child->IsPendingDestroy())
            taken.push_back({child->LocalPosition().XY(), footprint(child->Size(), child->LocalScale())});
    if (logoImage && logoImage->Enabled()) {
        // The logo's position is taken through world space into that of the decal root, so that it
        // can be compared with the stickers' local positions.
        const engine::Element& logo = logoImage->Owner();
        taken.push_back({decalRootTrans->InverseTransformPoint(logo.WorldPosition().XY()),
                         footprint(logo.Size(), logo.LocalScale())});
    }

    // The new sticker at its default size, as AddDecal shows it.
    engine::Vec2 size{130, 130};
    if (engine::TexturePtr tex = LoadPartTexture("Textures/Decals/" + decalName))
        size = {static_cast<float>(tex->Width()), static_cast<float>(tex->Height())};
    // This must stay the same test and factor as the default size in AddDecal, or the spot is
    // worked out for a sticker of another size.
    const bool enlarged = !StartsWith(decalName, "NewDecal") && !StartsWith(decalName, "DecalBear");
    const float scale = enlarged ? 1.5f : 1.0f;
    const float radius = footprint(size, {scale, scale, 1});
    const engine::Vec2 area = decalRootTrans->Size();
    // How far the centre may move from the middle with the whole picture still inside. An area 400
    // wide and a picture of 200 at scale 1.5 give 50; a picture larger than the area gives 0 and
    // stays centred on that axis.
    const float hx = std::max(0.0f, (area.x - size.x * scale) / 2);
    const float hy = std::max(0.0f, (area.y - size.y * scale) / 2);

    constexpr engine::Vec2 home{0, 60};
    constexpr int steps = 16;
    engine::Vec2 best = {std::clamp(home.x, -hx, hx), std::clamp(home.y, -hy, hy)};
    float bestCover = std::numeric_limits<float>::max(), bestFromHome = 0;
    for (int j = 0; j <= steps; ++j)
        for (int i = 0; i <= steps; ++i) {
            // The grid need not contain home itself: with hy at 100 the rows are 12.5 apart, and
            // the one nearest to y 60 is 62.5.
            const engine::Vec2 spot{-hx + 2 * hx * i / steps, hy - 2 * hy * j / steps};
            float cover = 0;
            for (const Disc& t : taken) cover += DiscOverlap(spot, radius, t.centre, t.radius);
            const float fromHome = (spot - home).Length();
            // Covers that differ by less than a sliver count as equal, so the tie goes home.
            constexpr float sliver = 1;
            if (cover < bestCover - sliver || (cover <= bestCover + sliver && fromHome < bestFromHome)) {
                best = spot;
                // Keeping the smaller cover stops a chain of near ties from creeping upwards.
                // After 10, a nearer spot with 10.8 is taken but 10 stays the mark, so a later
                // 11.5 is refused.
                bestCover = std::min(cover, bestCover);
                bestFromHome = fromHome;
            }
        }
    return {best.x, best.y, 0};
}

// Brings the longer side of the scaled picture into the allowed range with one common factor,
// which keeps the proportions and any mirroring. A side twice the maximum gives a factor of 0.5;
// one within the range gives 1.
engine::Vec3 KivoRoot::LimitDecalScale(engine::Vec3 scale, engine::Vec2 pictureSize, engine::Vec3 fallback) {
    if (!std::isfinite(scale.x) || !std::isfinite(scale.y) || !std::isfinite(scale.z)) return fallback;
    const float side = std::max(std::fabs(scale.x * pictureSize.x), std::fabs(scale.y * pictureSize.y));
    // Written as a negation so that a NaN side takes the fallback as well as a zero one, which
    // would otherwise be divided by below.
    if (!(side > 0)) return fallback;
    const float factor = std::clamp(side, minDecalSide, maxDecalSide) / side;
    // z has no picture to measure, but is stored: it is held in step with x and y.
    return {scale.x * factor, scale.y * factor, scale.z * factor};
}

// Newest means last in child order, so undo and both gestures depend on that order being the order
// of adding. Returns null when no live sticker is left.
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
    // The name doubles as the texture's file name: UpdateLastDecalData saves it, and LoadDecalData
    // passes it back here to find the picture again.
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
    // Judged on the argument and not on the scale just set, so a restored sticker saved at exactly
    // 1 is not enlarged.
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

// Returns how many stickers this call removed, leaving out those already on their way out. Without
// shouldUpdate the remembered stickers stay as they were and can still be loaded.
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

// The flag outlives this call: AddDecal applies it to new stickers, and the gesture callbacks do
// nothing while it is off.
void KivoRoot::EnableAllDecals(bool isEnabled) {
    areDecalsCurrentlyEnabled = isEnabled;
    for (engine::TextureImage* image : decalRootTrans->GetComponentsInChildren<engine::TextureImage>(false))
        image->SetReceivesTouches(isEnabled);
}

// Writes four parallel arrays in child order, where one index describes one sticker. LoadDecalData
// relies on their equal lengths and on the order to rebuild the same newest sticker.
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

// Adds to the stickers already present; nothing is cleared first, so a caller wanting an exact
// restore must remove the old ones beforehand.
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
    // Checked before the first sticker is made, since the loop indexes all four arrays by the
    // count of names. Three names with two positions restore nothing.
    if (positions->size() != count || rotations->size() != count || scales->size() != count) return;
    auto text = [](const engine::Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); };
    for (size_t i = 0; i < count; ++i) {
        // The vectors are converted before AddDecal starts, so an unreadable one leaves no
        // half-placed sticker behind.
        try {
            AddDecal(text((*names)[i]), GameplayExtensions::ToVector3(text((*positions)[i])),
                     GameplayExtensions::ToVector3(text((*rotations)[i])),
                     GameplayExtensions::ToVector3(text((*scales)[i])));
        } catch (const std::invalid_argument&) {
            // A sticker whose texts do not read is left off; the others still come back.
        }
    }
}

// Without a gesture manager both recognizers stay null, which TearDownDecalGestures takes as
// nothing to undo. The handlers capture this, so they must be cleared before the drink goes away.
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
    // The multiplier is applied to the current scale on every update, so it is treated as the
    // change since the last one. The current scale is also the fallback, so an unusable product
    // leaves the sticker as it is.
    newest->SetLocalScale(LimitDecalScale(scale * m, newest->Size(), scale));
}

void KivoRoot::RotateGestureCallback(engine::GestureRecognizer& gesture) {
    if (!areDecalsCurrentlyEnabled || gesture.GetState() != engine::GestureRecognizer::State::Executing) return;
    engine::Element* newest = NewestDecal();
    if (!newest) return;
    const float degrees = static_cast<engine::RotateGestureRecognizer&>(gesture).RotationRadians() * radiansToDegrees;
    // The angle is added to the stored one, so a single NaN would stay in the sticker's rotation
    // for good.
    if (!std::isfinite(degrees)) return;
    const engine::Vec3 euler = newest->LocalEulerAngles();
    newest->SetLocalEulerAngles({euler.x, euler.y, euler.z + degrees});
}

}  // namespace kivo
