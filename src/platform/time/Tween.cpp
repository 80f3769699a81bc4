/*
 * Creates tweens and moves their values along each frame. The creating methods go through Add and
 * store a start value and a difference, read once at creation; Step adds the frame's time and
 * Apply writes start plus eased difference to the target. Ending a tween only sets a flag, which
 * Step checks before each one, and ended tweens are dropped from the list separately. Targets are
 * plain pointers, so the KillFor methods must run before an element or graphic goes away.
 */
#include "platform/time/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Element.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Graphic.h"

namespace engine {

namespace {
// The signed turn from a to b in (-180, 180].
float ShortestTurn(float from, float to) {
    // fmod keeps the sign and stays within one turn, so a single correction is enough: 350 to 10
    // gives -340, then +20. A half turn either way comes out as +180.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
void Set3(float* out, Vec3 v) { out[0] = v.x; out[1] = v.y; out[2] = v.z; out[3] = 0; }
void Set4(float* out, Color c) { out[0] = c.r; out[1] = c.g; out[2] = c.b; out[3] = c.a; }
}  // namespace

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Callbacks run in the order added; one added after the tween has ended is never called, as
    // Step skips it.
    onComplete.push_back(std::move(callback));
    return *this;
}

TweenHandle TweenManager::Add(Tween::Property property, Element& target, float duration, TweenOptions options) {
    auto t = std::make_shared<Tween>();
    t->property = property;
    t->target = &target;
    t->duration = duration < 0 ? 0 : duration;
    t->options = options;
    // The engine's clock can already be ahead of the last Step. If the clock is at frame 8 and
    // currentFrame still 7, stamping 7 would let the tween advance in the frame that created it.
    t->createdFrame = Engine::Exists() ? Engine::Get().Clock().frameCount : currentFrame;
    tweens.push_back(t);
    return t;
}

TweenHandle TweenManager::LocalMove(Element& target, Vec3 to, float duration, TweenOptions options) {
    auto t = Add(Tween::Property::LocalPosition, target, duration, options);
    const Vec3 from = target.LocalPosition();
    Set3(t->v0, from);
    Set3(t->dv, options.relative ? to : to - from);
    return t;
}

TweenHandle TweenManager::LocalRotate(Element& target, Vec3 toEuler, float duration, TweenOptions options) {
    auto t = Add(Tween::Property::LocalRotation, target, duration, options);
    const Vec3 from = target.LocalEulerAngles();
    Set3(t->v0, from);
    if (options.relative)
        Set3(t->dv, toEuler);
    else
        Set3(t->dv, {ShortestTurn(from.x, toEuler.x), ShortestTurn(from.y, toEuler.y), ShortestTurn(from.z, toEuler.z)});
    return t;
}

TweenHandle TweenManager::LocalScale(Element& target, Vec3 to, float duration, TweenOptions options) {
    auto t = Add(Tween::Property::LocalScale, target, duration, options);
    const Vec3 from = target.LocalScale();
    Set3(t->v0, from);
    Set3(t->dv, options.relative ? to : to - from);
    return t;
}

TweenHandle TweenManager::ColorTo(Graphic& target, Color to, float duration, TweenOptions options) {
    // Bound to the owning element as well as the graphic, so destroying either one can find and
    // kill the tween.
    auto t = Add(Tween::Property::Color, target.Owner(), duration, options);
    t->graphic = &target;
    const Color from = target.GetColor();
    Set4(t->v0, from);
    if (options.relative)
        Set4(t->dv, to);
    else
        Set4(t->dv, {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a});
    return t;
}

TweenHandle TweenManager::Value(Element& owner, float from, float to, float duration,
                                std::function<void(float)> setter, TweenOptions options) {
    auto t = Add(Tween::Property::Value, owner, duration, options);
    t->setter = std::move(setter);
    t->v0[0] = from;
    // With relative set, from 2 and to 3 ends at 5; otherwise it ends at 3.
    t->dv[0] = options.relative ? to : to - from;
    return t;
}

void TweenManager::Apply(Tween& t, float progress) {
    const float e = Evaluate(t.options.ease, progress);
    float v[4];
    for (int i = 0; i < 4; ++i) v[i] = t.v0[i] + t.dv[i] * e;
    // Land exactly on the end value rather than on a rounding of it.
    if (progress >= 1)
        for (int i = 0; i < 4; ++i) v[i] = t.v0[i] + t.dv[i];
    switch (t.property) {
        case Tween::Property::LocalPosition: t.target->SetLocalPosition({v[0], v[1], v[2]}); break;
        case Tween::Property::LocalRotation: t.target->SetLocalEulerAngles({v[0], v[1], v[2]}); break;
        case Tween::Property::LocalScale: t.target->SetLocalScale({v[0], v[1], v[2]}); break;
        case Tween::Property::Color: t.graphic->SetColor({v[0], v[1], v[2], v[3]}); break;
        case Tween::Property::Value:
            // Calling an empty std::function would throw; without a setter the tween simply runs
            // its time and completes.
            if (t.setter) t.setter(v[0]);
            break;
    }
}

void TweenManager::Step(float deltaTime, float unscaledDeltaTime, uint64_t frame) {
    currentFrame = frame;
    // Callbacks may add, kill or clear tweens: step the ones that existed when the pass began.
    // (The pass's storage is kept from frame to frame; a nested call makes its own.)
    std::vector<TweenHandle> stepping;
    stepping.swap(stepPass);
    // The copied handles keep each tween alive through the pass, even if a callback empties the
    // main list.
    stepping.assign(tweens.begin(), tweens.end());
    for (const TweenHandle& t : stepping) {
        if (!t->IsRunning() || t->createdFrame >= frame) continue;
        t->elapsed += t->options.unscaled ? unscaledDeltaTime : deltaTime;
        // Frame times summed in float fall a hair short of round durations; do not make such a
        // tween wait a whole extra frame.
        const float left = t->duration - t->elapsed;
        // For a duration of 2, anything within 0.00002 of the end counts as done. A zero duration,
        // which negative ones become, also takes this branch on its first step, even with no time
        // passing, and so avoids dividing 0 by 0.
        const float progress = left <= t->duration * 1e-5f ? 1.0f : t->elapsed / t->duration;
        Apply(*t, progress);
        if (progress >= 1) {
            // Set before the callbacks, so they already see the tween as finished.
            t->complete = true;
            for (auto& callback : t->onComplete) callback();
        }
    }
    // Drops the handles but keeps the capacity, which the swap returns for the next frame.
    stepping.clear();
    stepPass.swap(stepping);
    tweens.erase(std::remove_if(tweens.begin(), tweens.end(), [](const TweenHandle& t) { return !t->IsRunning(); }),
                 tweens.end());
}

void TweenManager::KillFor(const std::unordered_set<const Element*>& dying) {
    for (auto& t : tweens)
        if (dying.count(t->target)) t->killed = true;
    tweens.erase(std::remove_if(tweens.begin(), tweens.end(), [](const TweenHandle& t) { return !t->IsRunning(); }),
                 tweens.end());
}

// Only marks, so Count includes these tweens until a later removal. The argument must not be null,
// since tweens that have no graphic would match it.
void TweenManager::KillFor(const Graphic* dying) {
    for (auto& t : tweens)
        if (t->graphic == dying) t->killed = true;
}

void TweenManager::KillAll() {
    for (auto& t : tweens) t->killed = true;
    tweens.clear();
}

}  // namespace engine
