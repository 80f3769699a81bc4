#pragma once
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/math/Color.h"
#include "platform/time/Easing.h"
#include "platform/math/Vec3.h"

namespace engine {

class Element;
class Graphic;

struct TweenOptions {
    Ease ease = Ease::Linear;
    // The target is an offset from the value when the tween is created.
    bool relative = false;
    // Advances with unscaled time, so it runs while the time scale is 0.
    bool unscaled = false;
};

// One running tween. Created by TweenManager; holds its element until it completes or is killed.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    enum class Property { LocalPosition, LocalRotation, LocalScale, Color, Value };

    bool IsComplete() const { return complete; }
    bool IsKilled() const { return killed; }
    bool IsRunning() const { return !complete && !killed; }
    void Kill() { killed = true; }
    // Called once, when the tween reaches its end (not when killed).
    Tween& OnComplete(std::function<void()> callback);
    float Duration() const { return duration; }
    float Elapsed() const { return elapsed; }
    const Element* Target() const { return target; }

private:
    friend class TweenManager;
    Property property = Property::LocalPosition;
    Element* target = nullptr;
    Graphic* graphic = nullptr;
    std::function<void(float)> setter;
    float v0[4] = {0, 0, 0, 0};
    float dv[4] = {0, 0, 0, 0};
    float duration = 0;
    float elapsed = 0;
    TweenOptions options;
    uint64_t createdFrame = 0;
    bool complete = false;
    bool killed = false;
    std::vector<std::function<void()>> onComplete;
};
using TweenHandle = std::shared_ptr<Tween>;

// Advances every tween once per frame. Tweens on the same property do not cancel each other:
// each writes its value every frame, so the one that ends last decides the end state.
// A tween created during a frame starts advancing in the next frame's tween pass.
class TweenManager {
public:
    TweenHandle LocalMove(Element& target, Vec3 to, float duration, TweenOptions options = {});
    // Absolute targets turn the short way round (330 to 0 turns by +30); relative ones turn by
    // exactly the given angles.
    TweenHandle LocalRotate(Element& target, Vec3 toEuler, float duration, TweenOptions options = {});
    TweenHandle LocalScale(Element& target, Vec3 to, float duration, TweenOptions options = {});
    TweenHandle ColorTo(Graphic& target, Color to, float duration, TweenOptions options = {});
    // A plain number from `from` to `to`, handed to `setter` each frame; bound to `owner`.
    TweenHandle Value(Element& owner, float from, float to, float duration, std::function<void(float)> setter,
                      TweenOptions options = {});

    void Step(float deltaTime, float unscaledDeltaTime, uint64_t frame);
    // Silently kills the tweens of elements that are being destroyed.
    void KillFor(const std::unordered_set<const Element*>& dying);
    // Colour tweens of a graphic that is removed on its own.
    void KillFor(const Graphic* dying);
    void KillAll();
    size_t Count() const { return tweens.size(); }

private:
    TweenHandle Add(Tween::Property property, Element& target, float duration, TweenOptions options);
    static void Apply(Tween& tween, float progress);

    std::vector<TweenHandle> tweens;
    std::vector<TweenHandle> stepPass;
    uint64_t currentFrame = 0;
};

}  // namespace engine
