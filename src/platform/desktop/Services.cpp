/*
 * Fills an engine with one of two sets of platform services: a desktop set that works through SDL
 * and a data folder, or a headless set of doubles for tests. Both start with the same helper,
 * because AppEvents and the desktop keyboard are built from the Input it puts in place. Services
 * are registered under their interface type, so code that asks for the interface gets whichever
 * set was installed.
 */
#include "platform/desktop/Services.h"

#include <memory>

#include "platform/services/AppEvents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/services/DesktopAnalytics.h"
#include "platform/services/DesktopKeyboard.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/scene/Engine.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/services/HeadlessKeyboard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/KeyboardField.h"
#include "platform/ui/Text.h"
#include "platform/ui/TurnDevicePrompt.h"
#include "platform/input/Input.h"
#include "platform/render/HeadlessSubtreePicture.h"
#include "platform/services/PicturesFolder.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingDialogs.h"
#include "platform/services/RecordingNotifications.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/GameDialogs.h"
#include "platform/sdl/SdlMixerAudio.h"
#include "platform/sdl/SdlSubtreePicture.h"
#include "platform/sdl/SdlTextInput.h"
#include "platform/sdl/SdlUrlOpener.h"

namespace engine {

namespace {

// Device, Input and AppEvents, common to both set-ups.
Input& InstallDeviceAndInput(Engine& engine, const DeviceProfile& profile) {
    auto device = std::make_shared<Device>(profile);
    engine.SetService<Device>(device);
    Input::Install(engine);
    Input& input = engine.GetService<Input>();
    // Set on every install, because an Input kept from an earlier one may still carry another
    // platform's setting.
    input.SetHasBackKey(device->IsAndroid());
    // The listener does not keep the device alive: once the device is gone, a resize skips it but
    // still refits the canvases.
    std::weak_ptr<Device> weak = device;
    Engine* eng = &engine;
    input.AddListener([weak, eng](const InputEvent& event) {
        if (const auto* resized = std::get_if<ScreenResized>(&event)) {
            if (auto d = weak.lock()) d->SetScreenSize(resized->width, resized->height);
            // The layout follows at once, so that everything that runs in this frame sees the
            // new screen, not only what is drawn at its end.
            Canvas::FitAll(eng->World(), resized->width, resized->height);
        }
    });
    engine.SetService<AppEvents>(AppEvents::Create(input));
    return input;
}

// Registers one object under two types. Both entries share it, so what a test sets through Double
// is what code asking for Interface sees. Double must convert to Interface.
template <class Interface, class Double>
void SetBoth(Engine& engine, const std::shared_ptr<Double>& service) {
    engine.SetService<Interface>(service);
    engine.SetService<Double>(service);
}

}  // namespace

void InstallDesktopServices(Engine& engine, const DeviceProfile& profile, const std::string& dataFolder,
                            bool verbose, std::function<void(bool on)> alsoOnTextInput) {
    Input& input = InstallDeviceAndInput(engine, profile);
    engine.SetService<AudioSystem>(SdlMixerAudio::Create(engine, verbose));
    engine.SetService<Analytics>(std::make_shared<DesktopAnalytics>(dataFolder));
    engine.SetService<Notifications>(std::make_shared<DesktopNotifications>(dataFolder));
    engine.SetService<Dialogs>(std::make_shared<GameDialogs>(verbose));
    engine.SetService<UrlOpener>(std::make_shared<SdlUrlOpener>(verbose));
    // The callback is moved into the hook, so alsoOnTextInput must not be used below this line.
    auto keyboard = DesktopKeyboard::Create(input, SdlTextInputHook(std::move(alsoOnTextInput)));
    // The font is looked up at each question rather than once here, so a later change of the
    // default font path is followed. Without a font every character is accepted, so typing still
    // works.
    keyboard->SetDrawable([](char32_t c) {
        const FontPtr font = Font::Load(Text::defaultFontPath);
        return !font || font->CanDraw(c);
    });
    engine.SetService<OnScreenKeyboard>(keyboard);
    KeyboardField::Create(engine);
    TurnDevicePrompt::Create(engine);
    engine.SetService<SubtreePicture>(std::make_shared<SdlSubtreePicture>(verbose));
    engine.SetService<PicturesFolder>(std::make_shared<PicturesFolder>(PicturesFolder::Desktop(dataFolder)));
}

// The returned Input is not needed here: the headless keyboard, unlike the desktop one, is made
// without it.
void InstallHeadlessServices(Engine& engine, const DeviceProfile& profile) {
    InstallDeviceAndInput(engine, profile);
    SetBoth<AudioSystem>(engine, HeadlessAudio::Install(engine));
    SetBoth<Analytics>(engine, std::make_shared<RecordingAnalytics>());
    SetBoth<Notifications>(engine, std::make_shared<RecordingNotifications>());
    SetBoth<Dialogs>(engine, std::make_shared<RecordingDialogs>());
    SetBoth<UrlOpener>(engine, std::make_shared<RecordingUrlOpener>());
    SetBoth<OnScreenKeyboard>(engine, std::make_shared<HeadlessKeyboard>());
    SetBoth<SubtreePicture>(engine, std::make_shared<HeadlessSubtreePicture>());
    // There is no folder parameter in this set-up, so the folder comes from the engine's
    // configuration.
    engine.SetService<PicturesFolder>(std::make_shared<PicturesFolder>(PicturesFolder::Fixed(engine.Config().dataFolder)));
}

}  // namespace engine
