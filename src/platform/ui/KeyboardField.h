#pragma once
#include "platform/scene/Component.h"

namespace engine {

class Engine;
class Element;
class Text;

// The desktop's face of the on-screen keyboard: while the keyboard is open, a text field near the
// top of the screen shows what has been typed on the physical keyboard, or the placeholder in
// grey, with a blinking caret. It lives above every scene for the whole run.
class KeyboardField : public Component {
public:
    // Builds the field on its own kept-alive canvas, drawn above everything else.
    static Element* Create(Engine& engine);
    static constexpr int sortingOrder = 1000;

protected:
    void Update() override;

private:
    Element* panel = nullptr;
    Text* label = nullptr;
    float caretTime = 0;
};

}  // namespace engine
