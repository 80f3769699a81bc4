#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

// Compact text: no spaces between elements.
inline std::string JsonWrite(const Json& value) { return value.dump(); }
// Nothing when the text does not parse.
inline std::optional<Json> JsonRead(const std::string& text) {
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace engine
