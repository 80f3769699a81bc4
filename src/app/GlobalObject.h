#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/math/Vec3.h"

namespace kivo {

// The application object: lives for the whole run. Measures launches and sessions, schedules
// reminders while the player is away, sets the quality level at quit, runs actions queued for the
// next scene change, shows the store-rating dialog, and holds the colour conversions.
class GlobalObject : public engine::Component {
public:
    static constexpr const char* kLastLaunchTimestamp = "LastLaunchTimestamp";
    // Set once the player answers the rating prompt with "Never ask again": it is not shown again.
    static constexpr const char* kRatingDeclined = "RatingDeclined";
    static const char* appStoreUrlIOS();
    static const char* appStoreUrlAndroid();

    static GlobalObject* instance() { return instancePtr; }

    static void ShowRatingPopup();
    static int GetQuality();
    // Seconds since 1970 as the game's clock reads them; replaceable so tests can fix the time.
    static std::function<double()> clock;
    // Seconds on a clock that only runs forward, whatever the date is set to: session lengths.
    static std::function<double()> steadyClock;
    // The clock in whole seconds, 64 bits wide so that it goes on past 2038; 0 for a clock that
    // reads no time at all (not a number, or beyond any date).
    static int64_t Now();
    // a - b, held at the ends of the range instead of overflowing (a stored time may be anything).
    static int64_t SecondsBetween(int64_t a, int64_t b);

    static engine::Vec3 RGB2HSV(float r, float g, float b);
    static engine::Color HSV2RGB(float h, float s, float v);
    static engine::Vec3 RGB2HSL(float r, float g, float b);
    static engine::Color HSL2RGB(float h, float s, float l);

    int64_t sessionStartTimestamp = 0;
    // The steady clock when the focus was last gained; none before.
    std::optional<double> sessionStartSteady;
    std::deque<std::function<void()>> actionQueueOnSceneChanged;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    static float HUE2RGB(float p, float q, float t);
    static void SetQuality(bool shouldApplyExpensiveChanges);
    static void ScheduleLocalNotifications();
    void OnActiveSceneChanged();
    void OnFocusGained();
    void OnFocusLost();

    static GlobalObject* instancePtr;
    int sceneListenerId = 0;
    int inputListenerId = 0;
};

}  // namespace kivo
