/*
 * Records scheduling calls in a plain list and counts cancellations and permission requests, so a
 * test can read the outcome directly from the public fields.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/services/Notifications.h"

namespace engine {

// Keeps the pending list as the game leaves it, for tests.
class RecordingNotifications : public Notifications {
public:
    struct Scheduled {
        std::string title;
        std::string text;
        // Kept as passed in, not turned into a due time, so comparisons need no clock.
        int64_t delaySeconds = 0;
        bool operator==(const Scheduled&) const = default;
    };
    void Schedule(const std::string& title, const std::string& text, int64_t delaySeconds) override {
        pending.push_back({title, text, delaySeconds});
    }
    void CancelAll() override {
        // Only the list is emptied; the counters keep running.
        pending.clear();
        ++cancelAllCount;
    }
    void RequestPermission() override { ++permissionRequests; }

    std::vector<Scheduled> pending;
    int cancelAllCount = 0;
    int permissionRequests = 0;
};

}  // namespace engine
