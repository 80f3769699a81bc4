#pragma once
#include <functional>
#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Element.h"
#include "platform/math/Vec2.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Text;
class Toggle;
}  // namespace engine

// Small helpers that scene and template builders share, so layouts read as layouts.
namespace kivo::ui {

// The reference area every canvas is laid out in.
inline constexpr engine::Vec2 referenceSize{1536, 2048};
// The shortest side of anything a child taps, in canvas units: about 9 mm on every phone the game
// is laid out for, held upright.
inline constexpr float smallestControl = 220;

engine::Element* Node(engine::Element* parent, const std::string& name, engine::Vec2 position = {0, 0},
                      engine::Vec2 size = {0, 0});
// A top-level element with a canvas scaled to the screen.
std::unique_ptr<engine::Element> MakeCanvasRoot(const std::string& name, int sortingOrder = 0);
// An image showing the texture at `texturePath` (plain colour when empty; the missing-texture
// picture when it does not load). Size {0,0}: the texture's own size.
engine::Image* MakeImage(engine::Element* parent, const std::string& name, const std::string& texturePath,
                         engine::Vec2 position = {0, 0}, engine::Vec2 size = {0, 0},
                         engine::Color color = engine::Color::White());
// A picture button; `onClick` runs on a completed click.
engine::Button* MakeButton(engine::Element* parent, const std::string& name, const std::string& texturePath,
                           engine::Vec2 position, engine::Vec2 size, std::function<void()> onClick);
// A button that leads to another scene or throws work away: it answers only once the scene has
// settled, so that the second tap of a double tap meant for the scene before does not reach it.
engine::Button* MakeSettlingButton(engine::Element* parent, const std::string& name, const std::string& texturePath,
                                   engine::Vec2 position, engine::Vec2 size, std::function<void()> onClick);
// A two-state button: shows `onTexture` or `offTexture`.
engine::Toggle* MakeIconToggle(engine::Element* parent, const std::string& name, const std::string& onTexture,
                               const std::string& offTexture, engine::Vec2 position, engine::Vec2 size);
// A picture that covers the whole screen whatever its shape, keeping the reference area inside.
engine::Image* MakeBackground(engine::Element* canvas, const std::string& texturePath);
// Where a window is wider than the game, the picture runs on beside it as the picture at
// `sidePath` (empty: as itself, for a picture that repeats without a seam), tile after tile.
engine::Image* RunOnSideways(engine::Image* image, const std::string& sidePath = "");
// The screen's edges inside the safe area: a "SafeArea" panel with a "TopBar" and a "BottomBar"
// of the given heights along its top and bottom.
struct SafeBars {
    engine::Element* safeArea = nullptr;
    engine::Element* top = nullptr;
    engine::Element* bottom = nullptr;
};
SafeBars MakeSafeBars(engine::Element* canvas, float topHeight, float bottomHeight);
// A clear area that takes the presses for a slider over the whole of its track and of its knob at
// either end (the slider itself spans only the knob's travel), drawn behind its pictures.
void MakeSliderTouchArea(engine::Element* slider, engine::Vec2 size);
engine::Text* MakeText(engine::Element* parent, const std::string& name, const std::string& text, float fontSize,
                       engine::Vec2 position, engine::Vec2 size, engine::Color color);

}  // namespace kivo::ui
