#pragma once
#include "platform/data/Texture.h"
#include "platform/scene/Component.h"

namespace engine {

class Engine;
class Element;
class Image;
class Text;

// The desktop's face of the on-screen keyboard: while the keyboard is open, a text field along
// the bottom of the screen (inside the safe area, where a phone's keyboard rises and where scenes
// keep their controls clear) shows what has been typed on the physical keyboard, or the
// placeholder in grey, with a blinking caret, and a done button at its end that closes the
// keyboard as done. It lives above every scene for the whole run.
class KeyboardField : public Component {
public:
    // Builds the field on its own kept-alive canvas, drawn above everything else.
    static Element* Create(Engine& engine);
    // The field of the world, if one was made.
    static KeyboardField* Find(Engine& engine);
    static constexpr int sortingOrder = 1000;
    // Canvas units above the safe area's bottom: the margin the game's own bottom controls keep.
    static constexpr float bottomMargin = 40;

    // The done button's picture (a plain square in the text colour until one is given).
    void SetDonePicture(TexturePtr picture);

protected:
    void Update() override;

private:
    void PlaceInSafeArea();

    Element* panel = nullptr;
    Text* label = nullptr;
    Image* done = nullptr;
    float caretTime = 0;
};

}  // namespace engine
