/*
 * Splits a tag's text into name and value views in one pass from left to right, and looks a value
 * up by scanning that list from the front.
 */
#include "platform/data/SvgAttributes.h"

namespace engine {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
}  // namespace

SvgAttributes SvgAttributes::Read(std::string_view tag) {
    SvgAttributes a;
    for (size_t i = 0; i < tag.size();) {
        while (i < tag.size() && (IsSpace(tag[i]) || tag[i] == '/')) ++i;
        const size_t nameStart = i;
        while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=') ++i;
        const std::string_view name = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        // A name with no '=' is dropped and reading goes on: in "a b='1'" only b is listed.
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) break;
        // The closing quote must match the opening one, so a value may hold the other kind.
        const size_t close = tag.find(tag[i], i + 1);
        if (close == std::string_view::npos) break;
        a.list.emplace_back(name, tag.substr(i + 1, close - i - 1));
        i = close + 1;
    }
    return a;
}

std::optional<std::string_view> SvgAttributes::Get(std::string_view name) const {
    for (const auto& [n, v] : list)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace engine
