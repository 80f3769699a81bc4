#include "platform/sdl/WindowFrame.h"

#include <algorithm>
#include <cstdio>

#include "platform/audio/AudioSystem.h"
#include "platform/data/FreeMemory.h"
#include "platform/desktop/AppLog.h"
#include "platform/desktop/AppQuit.h"
#include "platform/desktop/ProgramOptions.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlEventTranslator.h"
#include "platform/sdl/SdlMixerAudio.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowFace.h"
#include "platform/services/Device.h"
#include "platform/ui/GameArea.h"

namespace engine {

WindowFrame::WindowFrame(Engine& engine_, SdlWindow& window_, WindowFace& face_, AppLog& log_,
                         const ProgramOptions& options_)
    : engine(engine_), window(window_), face(face_), log(log_), options(options_),
      device(engine_.FindService<Device>()), input(engine_.FindService<Input>()),
      mixer(dynamic_cast<SdlMixerAudio*>(engine_.FindService<AudioSystem>())),
      frequency(static_cast<double>(SDL_GetPerformanceFrequency())) {}

void WindowFrame::Start(const GameArea& expected, const std::string& profileName) {
    Measure();
    // A screen of other pixels than the window's size (HiDPI) is told to the scene as a resize.
    if (input && (metrics.areaWidth != expected.width || metrics.areaHeight != expected.height))
        input->Push(ScreenResized{metrics.areaWidth, metrics.areaHeight});
    if (device) device->SetFullScreen(options.fullscreen);
    const SdlRenderer& renderer = window.Renderer();
    if (log.Verbose())
        std::fprintf(stderr, "kivo: %s renderer, %s, %d x %d pixels, profile %s\n", renderer.BackendName(),
                     renderer.HasVsync() ? "vsync" : "no vsync", metrics.pixelWidth, metrics.pixelHeight,
                     profileName.c_str());
    // The launch gives the focus; the window's own focus events are weighed against it, so the
    // one a window manager sends at once is not heard a second time.
    AppQuit::Launch(engine);
    focused = true;
    period = window.RefreshPeriod();
    last = SDL_GetPerformanceCounter();
    stats = FrameStats(last);
}

bool WindowFrame::Step() {
    if (quit) return false;
    frameStart = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    // A signal ends the game as closing the window does, whether or not it is in sight.
    if (AppQuit::PendingSignal()) quit = true;
    if (!quit && face.OutOfSight(window)) {
        if (!away) GoAway();
        if (!face.WaitUntilBack(*this)) return true;
    }
    if (away) {
        ComeBack();
        return true;
    }
    ReleaseMemoryWhenDue();
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = static_cast<float>((now - last) / frequency);  // the engine caps long frames
    last = now;
    // This frame still runs: what came with the quit (a loss of focus) is applied first.
    RunEngineFrame(dt);
    if (frames == 0) log.MarkStart("first frame updated");
    const Uint64 drawStart = SDL_GetPerformanceCounter();
    log.Guarded("drawing", [&] { window.Renderer().Render(engine); });
    ++frames;
    if (frames == 1) log.MarkStart("first frame presented");
    if (options.quitAfterFrames > 0 && frames >= options.quitAfterFrames) quit = true;
    if (quit) return false;
    if (frames == 1) AfterFirstFrame();
    OpenSoundOnceAllowed();
    if (log.Verbose()) stats.Count(now, drawStart, window.Renderer());
    return true;
}

void WindowFrame::WaitForEvent(int ms) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, ms)) Handle(e);
}

bool WindowFrame::Ending() const { return quit || AppQuit::PendingSignal(); }

double WindowFrame::SecondsLeft() const { return period - (SDL_GetPerformanceCounter() - frameStart) / frequency; }

void WindowFrame::Handle(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT) {
        const Uint8 happened = e.window.event;
        if (happened == SDL_WINDOWEVENT_SIZE_CHANGED) Measure();
        // The window system may have lost what the window showed.
        if (happened == SDL_WINDOWEVENT_EXPOSED || happened == SDL_WINDOWEVENT_SHOWN ||
            happened == SDL_WINDOWEVENT_RESTORED || happened == SDL_WINDOWEVENT_SIZE_CHANGED)
            window.Renderer().Invalidate();
        if (happened == SDL_WINDOWEVENT_DISPLAY_CHANGED) period = window.RefreshPeriod();
    }
    metrics.hasBackKey = input && input->HasBackKey();
    events.clear();
    SdlEventTranslator::Translate(e, metrics, events);
    for (InputEvent& event : events) Push(std::move(event));
}

void WindowFrame::Push(InputEvent event) {
    if (const auto* f = std::get_if<FocusChanged>(&event)) {
        if (f->gained == focused) return;
        focused = f->gained;
    }
    // The quit itself is queued by AppQuit::Finish, after the loss of focus.
    if (std::holds_alternative<QuitRequested>(event)) quit = true;
    else if (input) input->Push(std::move(event));
}

void WindowFrame::Measure() {
    if (!window.Measure(metrics, log.Verbose())) return;
    NoteWindowPixels(uint64_t(metrics.pixelWidth) * uint64_t(metrics.pixelHeight));
    if (device) {
        device->SetScreenSize(metrics.areaWidth, metrics.areaHeight);
        device->SetWindowSize(metrics.pixelWidth, metrics.pixelHeight);
        face.DescribeScreen(*device, window, metrics);
    }
    SdlApp::FitPictures(engine, metrics.areaWidth, metrics.areaHeight);
}

// Like a phone game sent to the background: the focus goes, and its listeners run in one last
// frame; then nothing is drawn or heard until the window is back, when the focus returns.
void WindowFrame::GoAway() {
    Push(FocusChanged{false});
    RunEngineFrame(0);
    if (mixer) mixer->SetSuspended(true);
    away = true;
}

void WindowFrame::ComeBack() {
    away = false;
    if (mixer) mixer->SetSuspended(false);
    // Ended while away, the game stays in the background to the end.
    if (!Ending()) Push(FocusChanged{true});
    last = SDL_GetPerformanceCounter();
}

void WindowFrame::RunEngineFrame(float dt) {
    log.Guarded("a frame", [&] { engine.RunFrame(dt); });
}

void WindowFrame::AfterFirstFrame() {
    engine.Res().SetRasteriseOnLoad(true);
    log.MarkStart("other pictures asked for");
}

// Opening the device takes long (probing the sound servers): the window is shown first, and goes
// on while it opens.
void WindowFrame::OpenSoundOnceAllowed() {
    if (!mixer || soundOpened || !face.SoundAllowed()) return;
    mixer->OpenDeviceInBackground();
    soundOpened = true;
    log.MarkStart("sound device asked for");
}

void WindowFrame::NoteWindowPixels(uint64_t pixels) {
    if (pixels * 2 < largestPixels) {
        releaseAt = SDL_GetTicks64() + 3000;
        releasesLeft = 2;
        largestPixels = pixels;
    }
    largestPixels = std::max(largestPixels, pixels);
}

void WindowFrame::ReleaseMemoryWhenDue() {
    if (!releaseAt || SDL_GetTicks64() < releaseAt) return;
    // Once more a while later, for pictures that a busy machine made late.
    releaseAt = releasesLeft-- > 1 ? SDL_GetTicks64() + 10000 : 0;
    FreeMemory::ReturnToSystem();
}

}  // namespace engine
