#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text that comes from outside (typed, or read from a stored file) made fit to show and keep.
class Utf8Text {
public:
    // Valid UTF-8 with nothing that would upset a label: each byte that does not belong to a
    // well-formed character becomes one U+FFFD; control characters (C0, DEL, C1) and the
    // bidirectional marks, embeddings, overrides and isolates are dropped.
    static std::string Clean(std::string_view text);
    // Code points of valid UTF-8.
    static size_t CountCharacters(std::string_view utf8);
    // The first `limit` code points of valid UTF-8, never cutting one apart.
    static std::string CutToCharacters(std::string_view utf8, size_t limit);
};

}  // namespace engine
