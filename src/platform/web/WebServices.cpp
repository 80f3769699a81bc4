#include "platform/web/WebServices.h"

#include <emscripten.h>

#include <memory>

#include "platform/data/AtomicFile.h"
#include "platform/desktop/Services.h"
#include "platform/scene/Engine.h"
#include "platform/services/PicturesFolder.h"
#include "platform/sdl/SdlSubtreePicture.h"
#include "platform/web/WebSubtreePicture.h"

namespace engine {

void InstallWebServices(Engine& engine, const DeviceProfile& profile, const std::string& dataFolder, bool verbose) {
    InstallDesktopServices(engine, profile, dataFolder, verbose);
    AtomicFile::SetAfterWrite([] { EM_ASM({ if (Module.kivoFlush) Module.kivoFlush(); }); });
    engine.SetService<SubtreePicture>(
        std::make_shared<WebSubtreePicture>(std::make_shared<SdlSubtreePicture>(verbose)));
    // Kept pictures leave the page as downloads; the folder is only where they wait for that.
    engine.SetService<PicturesFolder>(std::make_shared<PicturesFolder>(PicturesFolder::Fixed("/pictures")));
}

}  // namespace engine
