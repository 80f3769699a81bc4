/*
 * Reads a text script into a list of commands and plays it through an InputDriver. Parse checks
 * the form of every line before anything runs, so a misspelt command stops the script before its
 * first action; whether an element exists shows only in Run. Each command keeps its line number,
 * which lets both stages report errors in the same form. Run goes through the list in order and
 * leaves the taking of pictures to the caller's callback.
 */
#include "platform/desktop/ScreenshotScript.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/input/Input.h"
#include "platform/input/InputDriver.h"
#include "platform/scene/Engine.h"
#include "platform/services/HeadlessKeyboard.h"

namespace engine {

namespace {

// The carriage return is included because getline leaves it at the end of lines that end in CR LF.
std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// stof throws when there is no number or it is out of range, and stops quietly at trailing text,
// which the count of used characters reveals. It also reads "inf" and "nan", hence isfinite.
bool ParseFloat(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

namespace {
// The headless keyboard of the screenshot mode types directly; a desktop one reads typed text.
void TypeOnKeyboard(const std::string& text) {
    Engine& eng = Engine::Get();
    // The cast gives null both for another kind of keyboard and for no keyboard at all; either way
    // the text then goes to Input as an event.
    if (auto* headless = dynamic_cast<HeadlessKeyboard*>(eng.FindService<OnScreenKeyboard>()))
        headless->TypeText(text);
    else if (auto* input = eng.FindService<Input>())
        input->Push(TextInput{text});
}
}  // namespace

ScreenshotScript ScreenshotScript::Parse(const std::string& text, const std::string& sourceName) {
    ScreenshotScript script;
    script.source = sourceName;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines are skipped, so that messages give the line as an editor
        // shows it.
        ++lineNumber;
        // A '#' starts a comment anywhere on the line, after a command as well as alone.
        const std::string line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        // Throws and so does not return: the code after a call to fail can rely on the check
        // having passed.
        auto fail = [&](const std::string& why) {
            throw std::invalid_argument(sourceName + ":" + std::to_string(lineNumber) + ": " + why);
        };
        // For a command without arguments this is npos, and substr then takes the whole line as
        // the word.
        const size_t space = line.find_first_of(" \t");
        const std::string word = line.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : Trim(line.substr(space));
        Command c;
        c.line = lineNumber;
        if (word == "wait") {
            c.kind = Kind::Wait;
            if (!ParseFloat(rest, c.seconds) || !(c.seconds >= 0)) fail("wait wants a number of seconds, not '" + rest + "'");
            if (c.seconds > 3600) fail("wait is limited to an hour of game time");
        } else if (word == "tap" || word == "press") {
            c.kind = word == "tap" ? Kind::Tap : Kind::Press;
            if (rest.empty()) fail(word + " wants an element path");
            c.text = rest;
        } else if (word == "release" || word == "back") {
            c.kind = word == "release" ? Kind::Release : Kind::Back;
            if (!rest.empty()) fail(word + " takes nothing after it");
        } else if (word == "drag") {
            c.kind = Kind::Drag;
            // The point is the last two words, so that the path may hold spaces.
            const std::string usage = "drag wants an element path and a screen point: drag PATH X Y";
            // For "drag Canvas/Play Button 100 200" the last space splits off y = 200, the last
            // one in what remains splits off x = 100, and "Canvas/Play Button" is left as the
            // path.
            const size_t ySpace = rest.find_last_of(" \t");
            if (ySpace == std::string::npos) fail(usage);
            const std::string left = Trim(rest.substr(0, ySpace));
            const size_t xSpace = left.find_last_of(" \t");
            if (xSpace == std::string::npos || !ParseFloat(left.substr(xSpace + 1), c.point.x) ||
                !ParseFloat(rest.substr(ySpace + 1), c.point.y))
                fail(usage);
            c.text = Trim(left.substr(0, xSpace));
        } else if (word == "move") {
            c.kind = Kind::Move;
            std::istringstream parts(rest);
            std::string dx, dy, extra;
            // A missing number leaves its string empty, which ParseFloat refuses; a third word is
            // caught by the extra read.
            parts >> dx >> dy;
            if (!ParseFloat(dx, c.point.x) || !ParseFloat(dy, c.point.y) || (parts >> extra))
                fail("move wants an offset in pixels: move DX DY");
        } else if (word == "type") {
            c.kind = Kind::Type;
            if (rest.empty()) fail("type wants the text to type");
            c.text = rest;
        } else if (word == "shot") {
            c.kind = Kind::Shot;
            // The name becomes part of a file name, so separators of both kinds and the two
            // special folder names are refused.
            if (rest.empty() || rest.find_first_of("/\\") != std::string::npos || rest == "." || rest == "..")
                fail("shot wants a plain file name (no folders)");
            c.text = rest;
        } else {
            fail("unknown command '" + word + "' (wait, tap, press, release, drag, move, type, back, shot)");
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

bool ScreenshotScript::HasShot() const {
    for (const Command& c : commands)
        if (c.kind == Kind::Shot) return true;
    return false;
}

void ScreenshotScript::Run(InputDriver& driver, float frameSeconds,
                           const std::function<void(const std::string&)>& shot) const {
    for (const Command& c : commands) {
        try {
            switch (c.kind) {
                // Rounds to the nearest frame: at 1/60 s a frame, 0.5 s gives 30 frames and 0.005
                // s gives none. The limit of an hour in Parse keeps the count at 216000 for that
                // rate, well within an int.
                case Kind::Wait: driver.Step(static_cast<int>(std::lround(c.seconds / frameSeconds))); break;
                case Kind::Tap: driver.Tap(c.text); break;
                case Kind::Press: driver.Press(c.text); break;
                case Kind::Release: driver.Release(); break;
                case Kind::Drag: driver.DragTo(c.text, c.point); break;
                // The script gives an offset and MoveTo wants a point, so the offset is added to
                // where the pointer is now.
                case Kind::Move: driver.MoveTo(driver.PointerPosition() + c.point, 6); break;
                // The text may just have been queued as an input event, so a step follows to let a
                // frame handle it before the next command.
                case Kind::Type: TypeOnKeyboard(c.text); driver.Step(); break;
                case Kind::Back: driver.Back(); break;
                case Kind::Shot: shot(c.text); break;
            }
        } catch (const std::invalid_argument& e) {
            // The driver knows nothing of the script, so the source and line are added here.
            // Exceptions of other types pass through unchanged.
            throw std::invalid_argument(source + ":" + std::to_string(c.line) + ": " + e.what());
        }
    }
}

}  // namespace engine
