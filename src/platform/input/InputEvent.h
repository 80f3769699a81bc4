#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "platform/math/Vec2.h"

namespace engine {

// Input as values: the SDL backend and the tests produce the same events, so a test drives the
// same path a finger does. Positions are screen pixels, origin bottom-left, y up.
// `beside`: a finger that went down beside the game's area of a wider window, where nothing of the
// game can be tapped; only the two-finger gestures follow it.
struct PointerDown { int64_t id = 0; Vec2 position; bool beside = false; };
struct PointerMove { int64_t id = 0; Vec2 position; };
struct PointerUp { int64_t id = 0; Vec2 position; };
enum class Key { Back, Enter, Backspace, Escape };
struct KeyDown { Key key = Key::Back; };
struct TextInput { std::string utf8; };
struct FocusChanged { bool gained = true; };
struct QuitRequested {};
struct ScreenResized { int width = 0; int height = 0; };
// A mouse wheel turned by `steps` notches (positive away from the player) over a screen point;
// `turn` when a modifier asks for a twist rather than a pinch. The gestures play it as two fingers.
struct MouseWheel { Vec2 position; float steps = 0; bool turn = false; };

using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, KeyDown, TextInput, FocusChanged, QuitRequested,
                                ScreenResized, MouseWheel>;

}  // namespace engine
