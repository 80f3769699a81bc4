#pragma once
#include <string>

#include "platform/services/Device.h"

namespace engine {

class Engine;

// The desktop's services (desktop/Services.h) as a browser page has them: every file written to
// the data folder is copied to the page's lasting storage at once, and a picture the player keeps
// is offered as a download (or to the share sheet).
void InstallWebServices(Engine& engine, const DeviceProfile& profile, const std::string& dataFolder, bool verbose);

}  // namespace engine
