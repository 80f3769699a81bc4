#include "platform/sdl/SdlEventTranslator.h"

namespace engine {

void SdlEventTranslator::Translate(const SDL_Event& e, const WindowMetrics& m, std::vector<InputEvent>& out) {
    const float sx = m.windowWidth > 0 ? static_cast<float>(m.pixelWidth) / m.windowWidth : 1.0f;
    const float sy = m.windowHeight > 0 ? static_cast<float>(m.pixelHeight) / m.windowHeight : 1.0f;
    // Window pixels become the game area's, by the fit that the renderer draws with.
    const bool wholeWindow = m.areaWidth <= 0 || m.areaHeight <= 0;
    const Vec2 origin = wholeWindow ? Vec2{0, 0} : Vec2{static_cast<float>(m.areaX), static_cast<float>(m.areaY)};
    const Vec2 areaSize = wholeWindow ? Vec2{static_cast<float>(m.pixelWidth), static_cast<float>(m.pixelHeight)}
                                      : Vec2{static_cast<float>(m.areaWidth), static_cast<float>(m.areaHeight)};
    // The centre of the pixel under the mouse.
    auto mouseAt = [&](int x, int y) {
        return Vec2{(x + 0.5f) * sx, static_cast<float>(m.pixelHeight) - (y + 0.5f) * sy} - origin;
    };
    auto fingerAt = [&](float x, float y) {
        return Vec2{x * static_cast<float>(m.pixelWidth), (1.0f - y) * static_cast<float>(m.pixelHeight)} - origin;
    };
    // A press in the bars beside the game area lands on nothing that is drawn there; a finger there
    // still pinches and turns.
    auto inArea = [&](Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x < areaSize.x && p.y < areaSize.y; };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as synthetic mouse events; the finger events already carry them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                const Vec2 at = mouseAt(e.button.x, e.button.y);
                if (inArea(at)) out.emplace_back(PointerDown{mousePointerId, at});
            } else {
                out.emplace_back(PointerUp{mousePointerId, mouseAt(e.button.x, e.button.y)});
            }
            return;
        case SDL_MOUSEMOTION:
            // Like a finger, the mouse is only a pointer while it is held down.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) return;
            out.emplace_back(PointerMove{mousePointerId, mouseAt(e.motion.x, e.motion.y)});
            return;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // Shift turns instead of scaling; some systems then report the wheel as sideways.
            const bool turn = (SDL_GetModState() & KMOD_SHIFT) != 0;
            float steps = e.wheel.preciseY;
            if (turn && steps == 0) steps = -e.wheel.preciseX;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            if (steps != 0) out.emplace_back(MouseWheel{mouseAt(e.wheel.mouseX, e.wheel.mouseY), steps, turn});
            return;
        }
        case SDL_FINGERDOWN: {
            const Vec2 at = fingerAt(e.tfinger.x, e.tfinger.y);
            out.emplace_back(PointerDown{static_cast<int64_t>(e.tfinger.fingerId), at, !inArea(at)});
            return;
        }
        case SDL_FINGERMOTION:
            out.emplace_back(PointerMove{static_cast<int64_t>(e.tfinger.fingerId), fingerAt(e.tfinger.x, e.tfinger.y)});
            return;
        case SDL_FINGERUP:
            out.emplace_back(PointerUp{static_cast<int64_t>(e.tfinger.fingerId), fingerAt(e.tfinger.x, e.tfinger.y)});
            return;
        case SDL_KEYDOWN: {
            const bool repeat = e.key.repeat != 0;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                    if (!repeat) out.emplace_back(KeyDown{m.hasBackKey ? Key::Back : Key::Escape});
                    return;
                case SDLK_AC_BACK:
                    if (!repeat) out.emplace_back(KeyDown{Key::Back});
                    return;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    if (!repeat) out.emplace_back(KeyDown{Key::Enter});
                    return;
                case SDLK_BACKSPACE:
                    out.emplace_back(KeyDown{Key::Backspace});  // held down, it keeps deleting
                    return;
                case SDLK_q:
                    // The desktop's usual way to quit, ended as closing the window ends it.
                    if (!repeat && (e.key.keysym.mod & KMOD_CTRL)) out.emplace_back(QuitRequested{});
                    return;
                default:
                    return;
            }
        }
        case SDL_TEXTINPUT:
            out.emplace_back(TextInput{e.text.text});
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: out.emplace_back(FocusChanged{true}); return;
                case SDL_WINDOWEVENT_FOCUS_LOST: out.emplace_back(FocusChanged{false}); return;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    out.emplace_back(ScreenResized{static_cast<int>(areaSize.x), static_cast<int>(areaSize.y)});
                    return;
                default: return;
            }
        case SDL_APP_DIDENTERFOREGROUND: out.emplace_back(FocusChanged{true}); return;
        case SDL_APP_WILLENTERBACKGROUND: out.emplace_back(FocusChanged{false}); return;
        case SDL_QUIT: out.emplace_back(QuitRequested{}); return;
        default: return;
    }
}

}  // namespace engine
