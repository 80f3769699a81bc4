#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Notifications.h"

namespace engine {

// The desktop has no notification centre: the pending list is kept in notifications.json in the
// data folder (rewritten atomically on every change) so it can be looked at, and read back at
// start. Entries whose time has passed when the file is read are gone, as if delivered. A file
// that does not parse is moved aside. With no folder the list lives in memory only.
class DesktopNotifications : public Notifications {
public:
    struct Pending {
        std::string title;
        std::string text;
        int64_t dueTime = 0;  // unix seconds
        bool operator==(const Pending&) const = default;
    };
    using Clock = std::function<int64_t()>;  // unix seconds

    explicit DesktopNotifications(std::string dataFolder, Clock clock = {});

    void Schedule(const std::string& title, const std::string& text, int64_t delaySeconds) override;
    void CancelAll() override;
    void RequestPermission() override { permissionRequested = true; }

    const std::vector<Pending>& PendingList() const { return pending; }
    bool PermissionRequested() const { return permissionRequested; }
    const std::string& FilePath() const { return filePath; }

private:
    void Load();
    bool Save();
    static std::string Text(const std::vector<Pending>& list);

    std::string folder;
    std::string filePath;
    Clock clock;
    std::vector<Pending> pending;
    // What the file is known to hold: a change that leaves it so is not written again (the game
    // cancels its reminders each time it gains the focus, before its first frame too).
    std::optional<std::string> stored;
    bool permissionRequested = false;
};

}  // namespace engine
