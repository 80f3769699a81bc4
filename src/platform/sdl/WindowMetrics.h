#pragma once

namespace engine {

// What the window's input and the page's scripts need to know of the window: its size in SDL's
// units and in pixels, and the game area in pixels (y up; a size of 0: the whole window).
struct WindowMetrics {
    int windowWidth = 0;
    int windowHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    bool hasBackKey = false;
    int areaX = 0;
    int areaY = 0;
    int areaWidth = 0;
    int areaHeight = 0;
};

}  // namespace engine
