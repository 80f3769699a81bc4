#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/math/Vec2.h"

namespace engine {

class Engine;
class Input;

// Plays a finger's part by element path, for tests and the scripted screenshot mode. Every action
// pushes the same events a backend would into the Input service and steps frames: a press, each
// move and a release take one frame each. Single-finger actions use pointer id 0, two-finger ones
// ids 1 and 2.
class InputDriver {
public:
    // Steps one frame of the given length; the default runs the engine's frame.
    using StepFunction = std::function<void(float frameSeconds)>;

    explicit InputDriver(Engine& engine, StepFunction step = {}, float frameSeconds = 1.0f / 60);

    // The centre of the element's rectangle in screen pixels; for a picture that takes touches only
    // where it is drawn and is not drawn there, its drawn point nearest the centre. The path is
    // relative to the world root ("MainMenu/Canvas/PlayButton"); throws std::invalid_argument
    // naming it when missing.
    Vec2 ScreenPointOf(const std::string& path) const;

    // Press and release on the element's centre (or a point).
    void Tap(const std::string& path);
    void TapAt(Vec2 screen);
    // Puts pointer 0 down and keeps it there until Release.
    void Press(const std::string& path);
    void PressAt(Vec2 screen);
    // Moves the held pointer 0 in equal steps.
    void MoveTo(Vec2 screen, int steps = 1);
    void Release();
    // Press, move in equal steps to the end, release.
    void DragTo(const std::string& fromPath, Vec2 end, int steps = 10);
    void DragTo(Vec2 start, Vec2 end, int steps = 10);
    // Two fingers on a horizontal line through the centre, moving apart or together.
    void Pinch(Vec2 center, float startDistance, float endDistance, int steps = 10);
    // Two fingers a distance apart, turning counter-clockwise by the degrees about the centre.
    void Twist(Vec2 center, float distance, float degrees, int steps = 10);
    // The system back key.
    void Back();

    void Step(int frames = 1);
    bool IsPressed() const { return pressed; }
    Vec2 PointerPosition() const { return position; }

private:
    Input& TheInput() const;
    void TwoFingers(Vec2 center, float startDistance, float endDistance, float degrees, int steps);

    Engine& engine;
    StepFunction step;
    float frameSeconds;
    bool pressed = false;
    Vec2 position;
};

}  // namespace engine
