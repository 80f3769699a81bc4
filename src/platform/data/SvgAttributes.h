#pragma once
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The attributes of one SVG tag as written, in their order. Names and values are views into the
// tag's text, which must outlive them. Reading stops at the first value without its quotes.
class SvgAttributes {
public:
    // tag: what stands between the element's name and its closing '>'.
    static SvgAttributes Read(std::string_view tag);
    // The first value given for the name.
    std::optional<std::string_view> Get(std::string_view name) const;

    std::vector<std::pair<std::string_view, std::string_view>> list;
};

}  // namespace engine
