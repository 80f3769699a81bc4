#pragma once
#include <optional>
#include <string>

namespace engine {

// Files the game writes and must never leave broken: replaced whole, never rewritten in place.
class AtomicFile {
public:
    // Writes path.tmp in the same folder (created if missing), flushes it to disk, renames it over
    // path and syncs the folder, so path holds either the old text or the new one. False when
    // anything failed; the old file is then untouched.
    static bool Write(const std::string& path, const std::string& text);
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> Read(const std::string& path);
    // Moves an unreadable file out of the way as path.bad-<stamp> (numbered when taken), so that
    // it stays for a bug report and the next save does not overwrite it.
    static void MoveAside(const std::string& path, long long stamp);
};

}  // namespace engine
