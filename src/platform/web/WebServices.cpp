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

namespace {
// A phone's browser shows its keyboard only for a focused text field: the page keeps a hidden one
// (page.js) whose typing it hands to the game.
EM_JS(void, ShowPageKeyboard, (bool on), {
    if (Module.kivoKeyboard) Module.kivoKeyboard(on);
});
}  // namespace

void InstallWebServices(Engine& engine, const DeviceProfile& profile, const std::string& dataFolder, bool verbose) {
    InstallDesktopServices(engine, profile, dataFolder, verbose, [](bool on) { ShowPageKeyboard(on); });
    AtomicFile::SetAfterWrite([] { EM_ASM({ if (Module.kivoFlush) Module.kivoFlush(null, true); }); });
    engine.SetService<SubtreePicture>(
        std::make_shared<WebSubtreePicture>(std::make_shared<SdlSubtreePicture>(verbose)));
    // Kept pictures leave the page as downloads; the folder is only where they wait for that.
    engine.SetService<PicturesFolder>(std::make_shared<PicturesFolder>(PicturesFolder::Fixed("/pictures")));
}

}  // namespace engine
