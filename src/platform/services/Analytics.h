#pragma once
#include <map>
#include <string>

#include "platform/data/Json.h"

namespace engine {

// Custom events for the analytics service. Parameters are JSON values (numbers, strings, ...).
class Analytics {
public:
    using Parameters = std::map<std::string, Json>;
    virtual ~Analytics() = default;
    // Reports nothing back; a failure to record is the service's own business.
    virtual void CustomEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace engine
