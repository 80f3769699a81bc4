#pragma once
#include <functional>

namespace engine {
class Element;
}

namespace kivo {

// The element popups open on: the main canvas of the scene on screen. The app layer names where
// that is (it knows the scenes); popups, the parental gate and dialogs, which the stations build
// on, ask here instead of reaching up to the scene controller.
class PopupLayer {
public:
    static void SetFinder(std::function<engine::Element*()> finder);
    // Null when no scene with a canvas is on screen.
    static engine::Element* Current();

private:
    static std::function<engine::Element*()>& Finder();
};

}  // namespace kivo
