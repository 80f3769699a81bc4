#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Element.h"

namespace engine {

// An object template: code that builds a fresh, detached element tree. Nothing in the tree runs
// until it is instantiated into the live world.
class ObjectTemplate {
public:
    using Builder = std::function<std::unique_ptr<Element>()>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string path_, Builder builder_) : path(std::move(path_)), builder(std::move(builder_)) {}

    explicit operator bool() const { return static_cast<bool>(builder); }
    const std::string& Path() const { return path; }
    std::unique_ptr<Element> Build() const { return builder ? builder() : nullptr; }

private:
    std::string path;
    Builder builder;
};

}  // namespace engine
