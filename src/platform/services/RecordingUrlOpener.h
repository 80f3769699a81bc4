#pragma once
#include <string>
#include <vector>

#include "platform/services/UrlOpener.h"

namespace engine {

// Opens nothing; keeps the links for tests.
class RecordingUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace engine
