#pragma once
#include <string>

namespace engine {

// Opens a link in the system's browser or store application.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when a handler was started; whether the page appeared is not known.
    virtual bool Open(const std::string& url) = 0;

    // A phone store's link as a desktop can open it: an Android app's page ("market://details?id=
    // ID") becomes the software centre's page of that AppStream id on Linux and the store's web
    // page elsewhere; other Android store links and iOS ones ("itms-apps://") become the store's
    // web pages. Any other link is left as it is.
    static std::string ForDesktop(const std::string& url, bool linux);
};

}  // namespace engine
