// The pending-notification list is read back from the data folder at every start.
#include "FuzzFiles.h"
#include "platform/services/DesktopNotifications.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput("notifications.json", data, size);
    {
        engine::DesktopNotifications notifications(fuzz::ScratchFolder().string(), [] { return int64_t{1000}; });
        notifications.Schedule("t", "x", 60);
        engine::DesktopNotifications again(fuzz::ScratchFolder().string(), [] { return int64_t{1000}; });
        if (again.PendingList().empty()) __builtin_trap();
    }
    fuzz::ClearScratch();
    return 0;
}
