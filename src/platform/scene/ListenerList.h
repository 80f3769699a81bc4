#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Callbacks of a widget event. A dispatch works on a copy of the list, so listeners added or
// removed by a callback take effect from the next dispatch on.
template <class... Args>
class ListenerList {
public:
    using Callback = std::function<void(Args...)>;

    int Add(Callback callback) {
        entries.push_back({nextId, std::move(callback)});
        return nextId++;
    }
    void Remove(int id) {
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->id == id) {
                entries.erase(it);
                return;
            }
    }
    void Clear() { entries.clear(); }
    size_t Count() const { return entries.size(); }
    void Invoke(Args... args) const {
        if (entries.empty()) return;
        const std::vector<Entry> snapshot = entries;
        for (const Entry& e : snapshot) e.callback(args...);
    }

private:
    struct Entry {
        int id;
        Callback callback;
    };
    std::vector<Entry> entries;
    int nextId = 1;
};

}  // namespace engine
