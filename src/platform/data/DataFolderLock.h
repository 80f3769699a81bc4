#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// One game at a time on a data folder: an exclusive lock on a file in it, held for the life of
// the object. The kernel drops the lock when the process ends, however it ends, so a killed run
// never leaves the folder locked.
class DataFolderLock {
public:
    // Refused: the lock's name is taken by something that is not a lock file of ours (a folder,
    // a link, a FIFO, a file with other names); going on would leave the folder unguarded, and
    // replacing it could hit what it points to.
    // Unavailable: the folder cannot hold a file at all (not a folder, read-only, no permission,
    // full): nothing could be kept there, by this game or another.
    // Failed: the lock could not be taken now for a reason that is the machine's, not the
    // folder's (no descriptors left, no memory, no lock support), even after trying again.
    enum class Outcome { Held, Busy, Unavailable, Refused, Failed };
    struct Result {
        Outcome outcome = Outcome::Unavailable;
        std::unique_ptr<DataFolderLock> lock;  // set when Held
        long holderPid = 0;                    // when Busy: the process that holds it, 0 if unknown
        std::string reason;                    // when Unavailable, Refused or Failed: why the lock could not be had
        int error = 0;                         // the errno behind Unavailable or Failed
    };

    // Creates the folder when missing. Busy when another open lock on the folder exists, in this
    // process or another.
    static Result Acquire(const std::string& folder);
    static constexpr const char* fileName = "kivo.lock";

    // When the lock was taken, by the folder's own clock (the lock file's modification time).
    std::filesystem::file_time_type TakenAt() const { return takenAt; }

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    static Result TryAcquire(const std::string& folder);
    DataFolderLock(int fd, std::filesystem::file_time_type takenAt) : fd(fd), takenAt(takenAt) {}
    int fd = -1;
    std::filesystem::file_time_type takenAt;
};

}  // namespace engine
