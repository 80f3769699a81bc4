#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Element;

// Scenes by name, each built by code. Loading replaces every top-level element that is not kept
// alive; it happens at the end of the frame in which it was asked for.
class SceneManager {
public:
    // A scene is a list of top-level elements.
    using Builder = std::function<std::vector<std::unique_ptr<Element>>()>;
    using ChangedListener = std::function<void(const std::string& previous, const std::string& next)>;

    void Register(const std::string& name, Builder builder) { builders[name] = std::move(builder); }
    // The scenes a scene leads to. While it runs they are built ahead, detached, and kept with
    // their pictures, so that going there shows them at once; what none of them needs is let go.
    void SetNeighbours(const std::string& name, std::vector<std::string> next) { neighbours[name] = std::move(next); }
    const std::vector<std::string>& Neighbours(const std::string& name) const;
    bool Contains(const std::string& name) const { return builders.count(name) != 0; }
    std::vector<std::string> Names() const;

    // Asks for a load at the end of this frame; the last request of a frame wins.
    // Throws std::invalid_argument for a name that no scene is registered under.
    void Load(const std::string& name);
    const std::string& ActiveSceneName() const { return activeName; }
    bool HasPendingLoad() const { return !pendingName.empty(); }

    int AddActiveSceneChangedListener(ChangedListener listener);
    void RemoveActiveSceneChangedListener(int id);

private:
    friend class Engine;
    std::map<std::string, Builder> builders;
    std::map<std::string, std::vector<std::string>> neighbours;
    std::string activeName;
    std::string pendingName;
    std::vector<std::pair<int, ChangedListener>> listeners;
    int nextListenerId = 1;
};

}  // namespace engine
