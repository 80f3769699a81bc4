#pragma once
#include <functional>
#include <string>

#include "platform/services/Analytics.h"

namespace engine {

// Appends each event as one compact JSON line {"event":..,"parameters":{..},"time":unix seconds}
// to analytics.jsonl in the data folder. Nothing leaves the machine. With no folder, events are
// dropped.
class DesktopAnalytics : public Analytics {
public:
    using Clock = std::function<int64_t()>;  // unix seconds
    explicit DesktopAnalytics(std::string dataFolder, Clock clock = {});

    void CustomEvent(const std::string& name, const Parameters& parameters) override;
    const std::string& FilePath() const { return filePath; }

private:
    std::string folder;
    std::string filePath;
    Clock clock;
};

}  // namespace engine
