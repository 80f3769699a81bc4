#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Files the game writes and must never leave broken: replaced whole, never rewritten in place.
class AtomicFile {
public:
    // Who may read what Write makes: the data folder's files stay the player's own (0600); a
    // picture to share gets what the umask gives other new files (0666 less the umask).
    enum class Access { Private, Shared };
    // Writes a temporary file of a unique name (path.kivo-tmp-XXXXXX) in the same folder (created
    // if missing), flushes it to disk, renames it over path and syncs the folder, so path holds
    // either the old text or the new one. False when anything failed (errno says why: a full
    // disk, the file size limit); the old file is then untouched and the temporary file gone.
    static bool Write(const std::string& path, const std::string& text, Access access = Access::Private);
    // The same, but never over a file already there: Taken when path exists (nothing written).
    enum class NewFile { Written, Taken, Failed };
    static NewFile WriteNew(const std::string& path, const std::string& text, Access access = Access::Private);
    // Runs after every successful Write (a browser page copies its files to lasting storage).
    static void SetAfterWrite(std::function<void()> hook);
    // Runs that hook for a change made otherwise: a file renamed or removed.
    static void Changed();
    // Removes the temporary files of Write that a run killed while writing left in the folder:
    // only names of exactly that form, only those last written before `before` (the time the
    // folder's DataFolderLock was taken, or this run began), and never one that a writer still
    // holds (every writer holds a lock on its temporary file while it writes), so that a folder
    // several games write into (the pictures folder) loses nothing being written now. Files a
    // person put there keep, whatever they are called. Returns how many went.
    static int RemoveStaleTemporaries(const std::string& folder, std::filesystem::file_time_type before);
    static bool IsTemporaryName(const std::string& fileName);
    static constexpr const char* temporaryMark = ".kivo-tmp-";
    // Opens path for appending whole lines (created 0600 if missing) without waiting: -1 when it
    // cannot be opened now or is anything but a regular file (a FIFO, a device, a link).
    static int OpenForAppend(const std::string& path);
    // The whole file, or nothing when it cannot be read or is not a regular file of at most
    // maxReadBytes (a FIFO, a device, a folder, anything larger).
    static std::optional<std::string> Read(const std::string& path);
    // The same, saying why there is no text: Missing (nothing there), NotAFile (something there
    // that is not a regular file of at most maxReadBytes: looked at, and not ours), or Failed
    // (the file could not be read now: no descriptors left, no memory, an I/O error, no
    // permission; nothing is known about what it holds). `error` is the errno of a failure.
    enum class ReadProblem { None, Missing, NotAFile, Failed };
    struct ReadResult {
        std::optional<std::string> text;
        ReadProblem problem = ReadProblem::None;
        int error = 0;
    };
    static ReadResult ReadWhole(const std::string& path);
    static constexpr uintmax_t maxReadBytes = 1 << 20;
    // Moves an unreadable file out of the way as path.bad-<stamp> (numbered when taken), so that
    // it stays for a bug report and the next save does not overwrite it.
    static void MoveAside(const std::string& path, long long stamp);
    // Keeps a copy of the file as path.bad-<stamp> (a second name for it where the folder allows,
    // else a copy) and leaves path in place. The copy's name, or empty when none could be made.
    static std::string KeepAside(const std::string& path, long long stamp);
};

}  // namespace engine
