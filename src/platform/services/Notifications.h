#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Local notifications: reminders shown by the system while the game is not running.
class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void Schedule(const std::string& title, const std::string& text, int64_t delaySeconds) = 0;
    // Cancels every pending notification of the application.
    virtual void CancelAll() = 0;
    // Asks the player for permission to show notifications (iOS asks once; elsewhere a no-op).
    virtual void RequestPermission() = 0;
};

}  // namespace engine
