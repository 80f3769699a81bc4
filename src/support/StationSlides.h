#pragma once

namespace engine {
class Element;
}

namespace kivo {

// The two slides every station plays once its drink is ready to go on. Screen pixels are used
// directly as local units, so the moves are the same on every screen shape.
inline constexpr float stationSlideDuration = 0.25f;

// Shows the Next button by sliding it in from the right: it is activated, moved right by the
// screen width and tweened back by the screen width (relative, linear).
void SlideInNext(engine::Element* nextBtn);
// Sends the instruction card down by half the screen height (relative, linear).
void SlideAwayInstruction(engine::Element* instruction);

}  // namespace kivo
