#include "platform/web/WebApp.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/data/AtomicFile.h"
#include "platform/input/Input.h"
#include "platform/input/InputDriver.h"
#include "platform/scene/Element.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/WindowFrame.h"
#include "platform/services/AppEvents.h"
#include "platform/services/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/web/WebServices.h"

namespace engine {

std::unique_ptr<WindowFace> WindowFace::ForThisBuild() { return std::make_unique<WebApp>(); }

namespace {

EM_JS(void, TellFrameDrawn, (int frames), {
    if (Module.kivoFrameDrawn) Module.kivoFrameDrawn(frames);
});

EM_JS(void, TellSceneShown, (const char* name), {
    if (Module.kivoSceneShown) Module.kivoSceneShown(UTF8ToString(name));
});

EM_JS(void, TellPageHidden, (int hidden), {
    if (Module.kivoPageHidden) Module.kivoPageHidden(!!hidden);
});

EM_JS(int, PlayerHasTouched, (), {
    return Module.kivoSoundAllowed ? 1 : 0;
});

struct Running {
    Engine* engine = nullptr;
    WindowFrame* frame = nullptr;
    const WindowMetrics* metrics = nullptr;
    int frames = 0;
};
Running running;

void Step(void*) {
    running.frame->Step();
    // The page counts the frames drawn (its benchmark and test wait for the first).
    TellFrameDrawn(++running.frames);
}

// A hidden page costs nothing: the frame that tells the game it lost its focus is the last until
// the page shows again, when one frame at once gives the focus back.
EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* status, void*) {
    if (status->hidden) {
        Step(nullptr);
        emscripten_pause_main_loop();
        TellPageHidden(1);
    } else {
        TellPageHidden(0);
        emscripten_resume_main_loop();
        Step(nullptr);
    }
    return EM_FALSE;
}

// CSS pixels of the page from the game's pixels (y up, from the game area's corner).
struct PageMap {
    double sx = 1, sy = 1, left = 0, bottom = 0, height = 0;
};
PageMap Map(const WindowMetrics& m) {
    PageMap p;
    p.sx = m.pixelWidth > 0 ? static_cast<double>(m.windowWidth) / m.pixelWidth : 1;
    p.sy = m.pixelHeight > 0 ? static_cast<double>(m.windowHeight) / m.pixelHeight : 1;
    p.left = m.areaX * p.sx;
    p.bottom = m.areaY * p.sy;
    p.height = m.windowHeight;
    return p;
}

std::string answer;

}  // namespace

void WebApp::InstallServices(Engine& engine, const DeviceProfile& profile, const std::string& dataFolder,
                             bool verbose) {
    InstallWebServices(engine, profile, dataFolder, verbose);
}

void WebApp::Run(WindowFrame& frame) {
    Engine& engine = frame.GameEngine();
    running = {&engine, &frame, &frame.Metrics(), 0};
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
    // The page takes a new version only where the player loses nothing by it (web/page.js).
    engine.Scenes().AddActiveSceneChangedListener(
        [](const std::string&, const std::string& next) { TellSceneShown(next.c_str()); });
    TellSceneShown(engine.Scenes().ActiveSceneName().c_str());
    // Leaving main unwinds the stack pointer past the caller's frames, whose locals the frames
    // go on using; before the first frame the page sets it back below them, for good, so that
    // nothing called later from the page writes over them.
    EM_ASM({
        var keep = stackSave();
        Module.preMainLoop = function() {
            if (keep) stackRestore(keep);
            keep = 0;
        };
    });
    emscripten_set_main_loop_arg(Step, nullptr, 0, 1);
    __builtin_unreachable();
}

bool WebApp::SoundAllowed() const {
    return PlayerHasTouched() != 0;
}

void WebApp::DescribeScreen(Device& device, const SdlWindow&, const WindowMetrics& metrics) const {
    device.SetSafeArea(SafeArea(metrics));
    device.SetTouchScreen(TouchScreen());
    device.SetPixelsPerInch(PixelsPerInch(metrics));
}

bool WebApp::OutOfSight(const SdlWindow&) const {
    EmscriptenVisibilityChangeEvent status{};
    return emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.hidden;
}

bool WebApp::KeepWindowPicture() {
    // The canvas's own getContext, with the attribute added; SDL asks it for the context. Nor does
    // the page's drawing buffer carry a depth buffer, which a 2D renderer never reads.
    return EM_ASM_INT({
        var canvas = Module.canvas;
        if (!canvas || canvas.kivoKeepsPicture) return canvas ? 1 : 0;
        var getContext = canvas.getContext;
        canvas.getContext = function(type, attributes) {
            if (/webgl/.test(type)) attributes = Object.assign({}, attributes, {preserveDrawingBuffer: true, depth: false});
            return getContext.call(canvas, type, attributes);
        };
        canvas.kivoKeepsPicture = true;
        return 1;
    }) != 0;
}

std::optional<std::pair<int, int>> WebApp::ExpectedPixels() const {
    const double ratio = EM_ASM_DOUBLE({ return window.devicePixelRatio || 1; });
    const double w = EM_ASM_DOUBLE({ return Module.canvas ? Module.canvas.getBoundingClientRect().width : 0; });
    const double h = EM_ASM_DOUBLE({ return Module.canvas ? Module.canvas.getBoundingClientRect().height : 0; });
    // SDL's own sum: the page's size in CSS pixels times the ratio, cut to whole pixels.
    const int width = static_cast<int>(w * ratio), height = static_cast<int>(h * ratio);
    if (width < 1 || height < 1) return std::nullopt;
    return std::pair{width, height};
}

Rect WebApp::SafeArea(const WindowMetrics& m) {
    const double top = EM_ASM_DOUBLE({ return Module.kivoInset ? Module.kivoInset('top') : 0; });
    const double right = EM_ASM_DOUBLE({ return Module.kivoInset ? Module.kivoInset('right') : 0; });
    const double bottom = EM_ASM_DOUBLE({ return Module.kivoInset ? Module.kivoInset('bottom') : 0; });
    const double left = EM_ASM_DOUBLE({ return Module.kivoInset ? Module.kivoInset('left') : 0; });
    const PageMap p = Map(m);
    const float areaW = static_cast<float>(m.areaWidth > 0 ? m.areaWidth : m.pixelWidth);
    const float areaH = static_cast<float>(m.areaHeight > 0 ? m.areaHeight : m.pixelHeight);
    // The window's safe rectangle in its pixels, y up, moved to the game area's corner.
    const float x0 = static_cast<float>(left / p.sx) - m.areaX;
    const float x1 = static_cast<float>(m.pixelWidth - right / p.sx) - m.areaX;
    const float y0 = static_cast<float>(bottom / p.sy) - m.areaY;
    const float y1 = static_cast<float>(m.pixelHeight - top / p.sy) - m.areaY;
    const float cx0 = std::clamp(x0, 0.0f, areaW), cx1 = std::clamp(x1, cx0, areaW);
    const float cy0 = std::clamp(y0, 0.0f, areaH), cy1 = std::clamp(y1, cy0, areaH);
    return {cx0, cy0, cx1 - cx0, cy1 - cy0};
}

bool WebApp::TouchScreen() {
    return EM_ASM_INT({ return window.matchMedia && window.matchMedia('(pointer: coarse)').matches ? 1 : 0; }) != 0;
}

float WebApp::PixelsPerInch(const WindowMetrics& m) {
    const double perPagePixel = m.windowWidth > 0 ? static_cast<double>(m.pixelWidth) / m.windowWidth : 1;
    return static_cast<float>((TouchScreen() ? 160.0 : 96.0) * perPagePixel);
}

}  // namespace engine

// For the page's own test and benchmark scripts.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* kivo_web_scene() {
    using namespace engine;
    answer = running.engine ? running.engine->Scenes().ActiveSceneName() : "";
    return answer.c_str();
}

// Where an element's centre is, in CSS pixels of the page, with what turns the game's pixels of a
// 1536 x 2048 screen (the scripts' unit) into the page's, where the game area's lower left corner
// is, and the element's own scale and turn: JSON, or "" when there is no such element (an empty
// path gives only the page's measures).
EMSCRIPTEN_KEEPALIVE const char* kivo_web_point(const char* path) {
    using namespace engine;
    answer.clear();
    if (!running.engine || !running.metrics) return "";
    const WindowMetrics& m = *running.metrics;
    const PageMap p = Map(m);
    const int areaW = m.areaWidth > 0 ? m.areaWidth : m.pixelWidth;
    const int areaH = m.areaHeight > 0 ? m.areaHeight : m.pixelHeight;
    const double unit = Canvas::ScaleFor(Canvas::defaultReferenceResolution, areaW, areaH) * p.sx;
    double x = -1, y = -1, scale = 1, turn = 0;
    try {
        const Vec2 at = InputDriver(*running.engine).ScreenPointOf(path);
        x = p.left + at.x * p.sx;
        y = p.height - (p.bottom + at.y * p.sy);
        const Element* element = running.engine->World().Find(path);
        scale = element->LocalScale().x;
        turn = element->LocalEulerAngles().z;
    } catch (const std::exception&) {
        if (path[0] != '\0') return "";
    }
    auto field = [](const char* name, double value) { return "\"" + std::string(name) + "\":" + std::to_string(value); };
    answer = "{" + field("x", x) + "," + field("y", y) + "," + field("unit", unit) + "," + field("left", p.left) + "," +
             field("bottom", p.height - p.bottom) + "," + field("scale", scale) + "," + field("turn", turn) + "}";
    return answer.c_str();
}

// What the player typed on a phone's keyboard (web/page.js), as the desktop's keys would give it.
EMSCRIPTEN_KEEPALIVE void kivo_web_type(const char* text, int backspaces) {
    using namespace engine;
    Input* input = running.engine ? running.engine->FindService<Input>() : nullptr;
    if (!input) return;
    for (int i = 0; i < backspaces; ++i) input->Push(KeyDown{Key::Backspace});
    if (text[0] != '\0') input->Push(TextInput{text});
}

// Assets the page fetched after the first frame are in: what the game missed of them is looked
// for again.
EMSCRIPTEN_KEEPALIVE void kivo_web_assets_arrived() {
    using namespace engine;
    if (running.engine) running.engine->Res().ForgetMissing();
}

// The browser's back button (web/page.js), as the game's back key; 1 when the game has nothing to
// go back to and the page may leave instead.
EMSCRIPTEN_KEEPALIVE int kivo_web_back() {
    using namespace engine;
    if (!running.engine) return 1;
    const AppEvents* events = running.engine->FindService<AppEvents>();
    if (events && events->MayLeave()) return 1;
    if (Input* input = running.engine->FindService<Input>()) input->Push(KeyDown{input->HasBackKey() ? Key::Back : Key::Escape});
    return 0;
}

// The preferences as stored.
// What a label shows: the text of the element at the path, or of the first label inside it ("" when
// there is none), so that a test can read a dialog in the person's language.
EMSCRIPTEN_KEEPALIVE const char* kivo_web_text(const char* path) {
    using namespace engine;
    answer.clear();
    const Element* e = running.engine ? running.engine->World().Find(path ? path : "") : nullptr;
    if (const Text* label = e ? e->GetComponentInChildren<Text>() : nullptr) answer = label->GetText();
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* kivo_web_saved() {
    using namespace engine;
    answer.clear();
    if (running.engine) answer = AtomicFile::Read(running.engine->Prefs().FilePath()).value_or("");
    return answer.c_str();
}

}
