/*
 * Ties the game to the launch, focus, scene change and quit of the application. Awake records the
 * launch and listens for input events; gaining focus starts a session and cancels reminders,
 * losing it schedules them and reports the session's length. Services are looked up at each use
 * and skipped when the engine has none. Other code reaches the single object through instancePtr,
 * set in Awake and cleared in OnDestroy, and may queue actions that run at the next scene change.
 */
#include "app/GlobalObject.h"
#include "platform/data/Translations.h"

#include <chrono>
#include <limits>
#include <stdexcept>
#include <variant>

#include "BuildSettings.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/Dialogs.h"
#include "platform/scene/Engine.h"
#include "platform/input/Input.h"
#include "platform/services/Notifications.h"
#include "support/ParentalGateController.h"

namespace kivo {

GlobalObject* GlobalObject::instancePtr = nullptr;

std::function<double()> GlobalObject::clock = [] {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
};

std::function<double()> GlobalObject::steadyClock = [] {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
};

const char* GlobalObject::appStoreUrlIOS() { return settings::appStoreUrlIOS; }
const char* GlobalObject::appStoreUrlAndroid() { return settings::appStoreUrlAndroid; }

int64_t GlobalObject::Now() {
    const double t = clock ? clock() : 0;
    // Within +-2^62 the conversion is defined; nothing the clock may say lies beyond that.
    constexpr double limit = 4.6e18;
    // A NaN fails both comparisons and gives 0, as does a time beyond the limit. Fractions are cut
    // off: 12.9 becomes 12.
    return t > -limit && t < limit ? static_cast<int64_t>(t) : 0;
}

int64_t GlobalObject::SecondsBetween(int64_t a, int64_t b) {
    int64_t d = 0;
    if (!__builtin_sub_overflow(a, b, &d)) return d;
    // Subtracting a negative b can only overflow upwards and a positive b only downwards, so the
    // sign of b picks the end: the largest value minus -1 stays the largest value.
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

void GlobalObject::Awake() {
    // Thrown before anything is registered or stored, so a second object leaves the first one's
    // state as it was.
    if (instancePtr && instancePtr != this)
        throw std::logic_error("Cannot have multiple instances of singleton class GlobalObject");
    instancePtr = this;
    auto& eng = engine::Engine::Get();

    const int64_t now = Now();
    const int64_t last = eng.Prefs().GetInt64(kLastLaunchTimestamp, 0);
    // 0 is the default for a missing key: a first launch has nothing to measure from and sends no
    // event.
    if (last != 0) {
        if (auto* analytics = eng.FindService<engine::Analytics>())
            analytics->CustomEvent("TimeSinceLastLaunch", {{"totalSeconds", SecondsBetween(now, last)}});
    }
    eng.Prefs().SetInt64(kLastLaunchTimestamp, now);
    // Saved at once, so the time stamp does not depend on an orderly quit.
    eng.Prefs().Save();

    if (auto* input = eng.FindService<engine::Input>()) {
        // The listener captures this, so OnDestroy must remove it by the id stored here.
        inputListenerId = input->AddListener([this](const engine::InputEvent& event) {
            if (auto* focus = std::get_if<engine::FocusChanged>(&event)) {
                if (focus->gained)
                    OnFocusGained();
                else
                    OnFocusLost();
            } else if (std::holds_alternative<engine::QuitRequested>(event)) {
                SetQuality(false);
            }
        });
    }
}

// Paired with OnDisable: while the object is disabled, scene changes do not run the queue and its
// actions wait.
void GlobalObject::OnEnable() {
    sceneListenerId = engine::Engine::Get().Scenes().AddActiveSceneChangedListener(
        [this](const std::string&, const std::string&) { OnActiveSceneChanged(); });
}

void GlobalObject::OnDisable() { engine::Engine::Get().Scenes().RemoveActiveSceneChangedListener(sceneListenerId); }

void GlobalObject::Start() {
    auto& eng = engine::Engine::Get();
    auto* device = eng.FindService<engine::Device>();
    if (device && device->IsIOS())
        if (auto* notifications = eng.FindService<engine::Notifications>()) notifications->RequestPermission();
}

void GlobalObject::OnDestroy() {
    if (auto* input = engine::Engine::Get().FindService<engine::Input>()) input->RemoveListener(inputListenerId);
    // Only the registered object clears the pointer; a second one refused by Awake must not
    // unregister the first.
    if (instancePtr == this) instancePtr = nullptr;
}

// Takes both clocks together. OnFocusLost prefers the steady one and falls back to the time stamp
// only when no steady start was ever set.
void GlobalObject::OnFocusGained() {
    sessionStartTimestamp = Now();
    sessionStartSteady = steadyClock ? steadyClock() : 0;
    if (auto* notifications = engine::Engine::Get().FindService<engine::Notifications>()) notifications->CancelAll();
}

void GlobalObject::OnFocusLost() {
    // A session is measured on the steady clock: setting the date meanwhile changes nothing.
    // Lost before it was ever gained, it reports the whole time stamp, as from a start at 0.
    int64_t seconds = SecondsBetween(Now(), sessionStartTimestamp);
    if (sessionStartSteady) {
        const double d = (steadyClock ? steadyClock() : 0) - *sessionStartSteady;
        // From 100.0 to 160.9 the session counts 60 whole seconds. A negative, NaN or oversized
        // difference counts as 0, which keeps the conversion defined.
        seconds = d >= 0 && d < 4.6e18 ? static_cast<int64_t>(d) : 0;
    }
    ScheduleLocalNotifications();
    if (auto* analytics = engine::Engine::Get().FindService<engine::Analytics>())
        analytics->CustomEvent("SessionEnded", {{"totalSeconds", seconds}});
}

// Called at every loss of focus, with CancelAll in OnFocusGained as its counterpart. The texts are
// translated now, when they are handed over.
void GlobalObject::ScheduleLocalNotifications() {
    auto& eng = engine::Engine::Get();
    auto* notifications = eng.FindService<engine::Notifications>();
    if (!notifications) return;
    const std::string title = settings::productName;
    notifications->Schedule(title, engine::Tr("Hey there, it's time to make a delicious KIVO!"), 259200);
    notifications->Schedule(title, engine::Tr("It might be hot outside, but the KIVO you make will be cool!"), 604800);
    notifications->Schedule(title,
                            engine::Tr("Don't forget to create your very own KIVO and make it look unforgettable!"), 1296000);
}

// Maps memory to levels 0 to 4, each bound belonging to the lower level: 2048 gives 2 and 2049
// gives 3. Without a device service the memory reads as 0 and the level is 0.
int GlobalObject::GetQuality() {
    auto* device = engine::Engine::Get().FindService<engine::Device>();
    const int m = device ? device->SystemMemoryMB() : 0;
    if (m <= 512) return 0;
    if (m <= 1024) return 1;
    if (m <= 2048) return 2;
    if (m <= 3072) return 3;
    return 4;
}

void GlobalObject::SetQuality(bool shouldApplyExpensiveChanges) {
    if (auto* device = engine::Engine::Get().FindService<engine::Device>())
        device->SetQualityLevel(GetQuality(), shouldApplyExpensiveChanges);
}

void GlobalObject::OnActiveSceneChanged() {
    while (!actionQueueOnSceneChanged.empty()) {
        auto action = std::move(actionQueueOnSceneChanged.front());
        // Taken off the queue before it runs, so an action may safely add others. Those run in
        // this same pass, so an action that always queues itself again would never let the loop
        // end.
        actionQueueOnSceneChanged.pop_front();
        if (action) action();
    }
}

void GlobalObject::ShowRatingPopup() {
    auto& prefs = engine::Engine::Get().Prefs();
    // Checked before the parental gate, so a player who declined for good is not asked to pass it
    // for nothing.
    if (prefs.GetInt(kRatingDeclined, 0) != 0) return;
    ParentalGateController::Guard([] {
        if (auto* dialogs = engine::Engine::Get().FindService<engine::Dialogs>())
            dialogs->ShowRatingDialog(settings::productName,
                                      engine::Tr("Thank you for playing! If you are enjoying the game, would you "
                                                 "please give us a review on the store?"),
                                      engine::Tr("Rate now"), engine::Tr("Never ask again"),
                                      engine::Tr("Remind me later"), appStoreUrlIOS(),
                                      appStoreUrlAndroid(), [] {
                                          auto& p = engine::Engine::Get().Prefs();
                                          p.SetInt(kRatingDeclined, 1);
                                          // Saved immediately, so the refusal still holds if the
                                          // game is ended right after the dialog.
                                          p.Save();
                                      });
    });
}

}  // namespace kivo
