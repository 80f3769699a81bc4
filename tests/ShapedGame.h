#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "GameHarness.h"

// A game playing as a device profile on a screen of a given size, for sweeps that check a
// layout on every shape of screen.
class ShapedGame : public GameHarness {
public:
    struct Shape {
        const char* profile;
        int width, height;
        std::string Name() const { return std::string(profile) + " " + std::to_string(width) + "x" + std::to_string(height); }
    };

    // The three devices at their own sizes, then the shapes of the sweep's own.
    static std::vector<Shape> Devices(std::initializer_list<Shape> more = {}) {
        std::vector<Shape> shapes{{"tablet", 1536, 2048}, {"phone", 1080, 1920}, {"notch", 1170, 2532}};
        shapes.insert(shapes.end(), more);
        return shapes;
    }

    explicit ShapedGame(const Shape& shape) : GameHarness(OptionsFor(shape)) {
        Device().SetScreenSize(shape.width, shape.height);
    }

private:
    static Options OptionsFor(const Shape& shape) {
        Options options;
        options.profile = shape.profile;
        return options;
    }
};
