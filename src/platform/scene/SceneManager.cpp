/*
 * Answers lookups about registered scenes and records load requests and listeners. Load only
 * stores a name, so no scene is built or removed by the call itself.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> names;
    for (auto& [name, builder] : builders) names.push_back(name);
    return names;
}

const std::vector<std::string>& SceneManager::Neighbours(const std::string& name) const {
    // Lives for the whole program, so the reference returned for an unknown name stays valid.
    static const std::vector<std::string> none;
    auto it = neighbours.find(name);
    return it == neighbours.end() ? none : it->second;
}

void SceneManager::Load(const std::string& name) {
    // Checked before anything is stored, so a refused name leaves an earlier request of the frame
    // standing.
    if (!Contains(name)) throw std::invalid_argument("no scene named \"" + name + "\" is registered");
    pendingName = name;
}

int SceneManager::AddActiveSceneChangedListener(ChangedListener listener) {
    listeners.emplace_back(nextListenerId, std::move(listener));
    return nextListenerId++;
}

void SceneManager::RemoveActiveSceneChangedListener(int id) {
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](auto& l) { return l.first == id; }),
                    listeners.end());
}

}  // namespace engine
