#pragma once
#include <string>
#include <vector>

#include "platform/services/Analytics.h"

namespace engine {

// Keeps every event for tests to inspect.
class RecordingAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        Parameters parameters;
    };
    void CustomEvent(const std::string& name, const Parameters& parameters) override {
        events.push_back({name, parameters});
    }
    // The events with this name, oldest first.
    std::vector<Event> Named(const std::string& name) const {
        std::vector<Event> out;
        for (const Event& e : events)
            if (e.name == name) out.push_back(e);
        return out;
    }
    std::vector<Event> events;
};

}  // namespace engine
