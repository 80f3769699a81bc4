/*
 * Puts the components that serve the whole application on one element without a parent and passes
 * its ownership to the caller.
 */
#include "scenes/GlobalObjectPrefab.h"

#include "app/DontDestroyOnLoad.h"
#include "app/GlobalObject.h"
#include "support/AudioManager.h"

namespace kivo {

std::unique_ptr<engine::Element> BuildGlobalObjectPrefab() {
    auto root = std::make_unique<engine::Element>("GlobalObject");
    root->AddComponent<DontDestroyOnLoad>();
    root->AddComponent<GlobalObject>();
    root->AddComponent<AudioManager>();
    return root;
}

}  // namespace kivo
