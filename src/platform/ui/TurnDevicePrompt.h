#pragma once
#include "platform/data/Texture.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace engine {

class Device;
class Engine;
class Element;
class Image;

// A wordless picture asking to turn the device upright, over everything, shown while the game's
// controls would be too small for a finger: on a touch screen held sideways (a phone) whose
// height leaves the smallest control under minControlMm. The game stands still beneath it (its
// time stops, taps reach only the picture and no gesture runs, beside the game's area neither)
// and goes on the moment the device is turned. A
// mouse, or a screen large enough, never sees it.
class TurnDevicePrompt : public Component {
public:
    static constexpr int sortingOrder = 2000;
    static constexpr float minControlMm = 9;

    // Makes the prompt, kept across scenes, hidden.
    static Element* Create(Engine& engine);
    static TurnDevicePrompt* Find(Engine& engine);
    // Whether a device in its present window shows the smallest control (in units of a canvas of
    // that reference size) under minControlMm, and turning it upright would help.
    static bool Needed(const Device& device, float smallestControl, Vec2 reference);

    // The game's smallest control, in units of its canvases' reference size.
    void SetSmallestControl(float units, Vec2 reference);
    void SetPicture(TexturePtr picture);
    bool Showing() const;

    void Update() override;

private:
    void Show(bool on);
    Element* panel = nullptr;
    Image* picture = nullptr;
    float smallestControl = 0;
    Vec2 referenceSize{1536, 2048};
    float timeScaleBefore = 1;
};

}  // namespace engine
