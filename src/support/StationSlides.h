#pragma once
#include "platform/math/Vec2.h"

namespace engine {
class Element;
}

namespace kivo {

// The two slides every station plays once its drink is ready to go on. They move by the screen's
// size in canvas units, so that what leaves the screen leaves it on every screen size (a move
// by the screen's pixels falls short wherever the canvas is scaled down).
inline constexpr float stationSlideDuration = 0.25f;

// The screen's width and height in the units of a canvas laid out on it: what takes a
// picture or a list right off the screen.
engine::Vec2 ScreenInCanvasUnits();
// Shows the Next button by sliding it in from the right: it is activated, moved right by the
// screen width and tweened back by the screen width (relative, linear).
void SlideInNext(engine::Element* nextBtn);
// Sends the instruction card down by half the screen height (relative, linear).
void SlideAwayInstruction(engine::Element* instruction);
// Where both slides end, at once: for a station that opens with its drink already ready (come
// back to from the next one), whose first picture shows it as it was left.
void ShowNextInPlace(engine::Element* nextBtn);
void PutInstructionAway(engine::Element* instruction);

}  // namespace kivo
