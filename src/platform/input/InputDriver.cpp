/*
 * Plays scripted touches by pushing events into the Input service and stepping a frame after each
 * action, so every action has been applied when its method returns. Element paths are first turned
 * into screen points, then handled by the same code as plain points. The single finger's state is
 * held in pressed and position, which link a press to later moves and its release. Pinch and twist
 * share TwoFingers, which leaves that state alone.
 */
#include "platform/input/InputDriver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/input/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/scene/Engine.h"
#include "platform/input/Input.h"

namespace engine {

InputDriver::InputDriver(Engine& engine_, StepFunction step_, float frameSeconds_)
    : engine(engine_), step(std::move(step_)), frameSeconds(frameSeconds_) {
    // The member is tested, not the parameter, which has already been moved from.
    if (!step) step = [this](float dt) { engine.RunFrame(dt); };
}

Input& InputDriver::TheInput() const { return engine.GetService<Input>(); }

void InputDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) step(frameSeconds);
}

Vec2 InputDriver::ScreenPointOf(const std::string& path) const {
    Element* e = engine.World().Find(path);
    if (!e) throw std::invalid_argument("no element at \"" + path + "\"");
    // Canvases follow the screen only when a frame refits them; the point must be right before that.
    Canvas::FitAll(engine.World(), Camera::ScreenWidth(), Camera::ScreenHeight());
    const Rect r = e->LocalRect();
    Vec2 point = e->TransformPoint(r.Center());
    // A picture that takes touches only where it is drawn (a bent straw) may be empty in the middle:
    // aim at its drawn point nearest the centre instead.
    const Graphic* g = e->GetComponent<Graphic>();
    // Tries a 49 by 49 grid of cell centres. For a width of 98 the samples lie 1, 3, 5 and so on
    // up to 97 from the left edge. If none of them hits, the rectangle's centre is kept.
    if (g && g->ReceivesTouches() && !g->HitTest(point)) {
        constexpr int steps = 48;
        float best = -1;
        for (int j = 0; j <= steps; ++j)
            for (int i = 0; i <= steps; ++i) {
                const Vec2 local{r.XMin() + r.width * (i + 0.5f) / (steps + 1), r.YMin() + r.height * (j + 0.5f) / (steps + 1)};
                const Vec2 world = e->TransformPoint(local);
                const float d = Vec2::Distance(local, r.Center());
                // A negative best means no hit yet. The distance is compared before the hit test,
                // so farther samples skip that test.
                if ((best < 0 || d < best) && g->HitTest(world)) {
                    best = d;
                    point = world;
                }
            }
    }
    return Camera::Main().WorldToScreen(point);
}

void InputDriver::Tap(const std::string& path) { TapAt(ScreenPointOf(path)); }

void InputDriver::TapAt(Vec2 screen) {
    PressAt(screen);
    Release();
}

void InputDriver::Press(const std::string& path) { PressAt(ScreenPointOf(path)); }

void InputDriver::PressAt(Vec2 screen) {
    // Pointer 0 can be down only once, so a held press is released first, which costs one more
    // frame.
    if (pressed) Release();
    TheInput().Push(PointerDown{0, screen});
    // Set before the frame runs, so code called from the step already sees the new press.
    pressed = true;
    position = screen;
    Step();
}

void InputDriver::MoveTo(Vec2 screen, int steps) {
    if (!pressed) return;
    const Vec2 from = position;
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        // Interpolates from the fixed start, so the last step lands on the target: from x 0 to 100
        // in 4 steps gives 25, 50, 75 and 100.
        position = Vec2::Lerp(from, screen, static_cast<float>(i) / static_cast<float>(steps));
        TheInput().Push(PointerMove{0, position});
        Step();
    }
}

void InputDriver::Release() {
    if (!pressed) return;
    TheInput().Push(PointerUp{0, position});
    pressed = false;
    Step();
}

void InputDriver::DragTo(const std::string& fromPath, Vec2 end, int steps) { DragTo(ScreenPointOf(fromPath), end, steps); }

void InputDriver::DragTo(Vec2 start, Vec2 end, int steps) {
    PressAt(start);
    MoveTo(end, steps);
    Release();
}

void InputDriver::Pinch(Vec2 center, float startDistance, float endDistance, int steps) {
    TwoFingers(center, startDistance, endDistance, 0, steps);
}

void InputDriver::Twist(Vec2 center, float distance, float degrees, int steps) {
    TwoFingers(center, distance, distance, degrees, steps);
}

void InputDriver::TwoFingers(Vec2 center, float startDistance, float endDistance, float degrees, int steps) {
    steps = std::max(steps, 1);
    auto finger = [&](float t, float side) {
        // The side, -1 or 1, puts the fingers opposite each other. From distance 100 to 200 at t
        // 0.5 the half is 75, so at angle 0 they are 75 left and right of the centre.
        const float half = (startDistance + (endDistance - startDistance) * t) / 2 * side;
        const double angle = degrees * t * 3.14159265358979323846 / 180.0;
        return center + Vec2{static_cast<float>(half * std::cos(angle)), static_cast<float>(half * std::sin(angle))};
    };
    Input& input = TheInput();
    input.Push(PointerDown{1, finger(0, -1)});
    // Both fingers are pushed before the step, so they land in the same frame, as two separate
    // events.
    input.Push(PointerDown{2, finger(0, 1)});
    Step();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        input.Push(PointerMove{1, finger(t, -1)});
        input.Push(PointerMove{2, finger(t, 1)});
        Step();
    }
    input.Push(PointerUp{1, finger(1, -1)});
    input.Push(PointerUp{2, finger(1, 1)});
    Step();
}

void InputDriver::Back() {
    TheInput().Push(KeyDown{Key::Back});
    Step();
}

}  // namespace engine
