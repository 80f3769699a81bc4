#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Vec2.h"

namespace engine {

class InputDriver;

// A small script of player actions for the screenshot mode, one command a line:
//   wait SECONDS      run the frames of that much time
//   tap PATH          press and release on the element's centre
//   press PATH        put the finger down on the element and keep it there
//   release           lift the finger
//   drag PATH X Y     press on the element, move to the screen point (pixels, y up), release
//   move DX DY        move the held finger by that many pixels (y up), in a few frames
//   type TEXT         type the text on the on-screen keyboard, if one is open
//   back              the system back key
//   shot NAME         write a picture named NAME
// Blank lines and lines starting with '#' are skipped. PATH runs from the world root and may hold
// spaces ("MainMenu/Canvas/Play Button").
class ScreenshotScript {
public:
    enum class Kind { Wait, Tap, Press, Release, Drag, Move, Type, Back, Shot };
    struct Command {
        Kind kind = Kind::Wait;
        int line = 0;
        std::string text;  // the path, the shot's name or the text to type
        Vec2 point;        // drag target, or the move's offset
        float seconds = 0;
    };

    // Throws std::invalid_argument as "SOURCE:LINE: reason".
    static ScreenshotScript Parse(const std::string& text, const std::string& sourceName = "script");

    const std::vector<Command>& Commands() const { return commands; }
    bool HasShot() const;

    // Plays the commands through the driver (whose step function runs the frames); shot hands the
    // name to the callback. An action on a missing element throws std::invalid_argument as
    // "SOURCE:LINE: reason".
    void Run(InputDriver& driver, float frameSeconds, const std::function<void(const std::string&)>& shot) const;

private:
    std::string source;
    std::vector<Command> commands;
};

}  // namespace engine
