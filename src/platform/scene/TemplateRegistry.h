#pragma once
#include <map>
#include <string>

#include "platform/scene/ObjectTemplate.h"

namespace engine {

// Object templates by resource path, such as "Prefabs/KivoRoot".
class TemplateRegistry {
public:
    void Register(const std::string& path, ObjectTemplate::Builder builder) {
        templates[path] = ObjectTemplate(path, std::move(builder));
    }
    // Empty template when nothing is registered under the path.
    ObjectTemplate Find(const std::string& path) const {
        auto it = templates.find(path);
        return it == templates.end() ? ObjectTemplate() : it->second;
    }
    bool Contains(const std::string& path) const { return templates.count(path) != 0; }

private:
    std::map<std::string, ObjectTemplate> templates;
};

}  // namespace engine
