#pragma once
#include <string>

namespace engine {

// Opens a link in the system's browser or store application.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when a handler was started; whether the page appeared is not known.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine
