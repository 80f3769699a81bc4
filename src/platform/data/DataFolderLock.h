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
    enum class Outcome { Held, Busy, Unavailable, Refused };
    struct Result {
        Outcome outcome = Outcome::Unavailable;
        std::unique_ptr<DataFolderLock> lock;  // set when Held
        long holderPid = 0;                    // when Busy: the process that holds it, 0 if unknown
        std::string reason;                    // when Unavailable or Refused: why the lock file could not be used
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
    DataFolderLock(int fd, std::filesystem::file_time_type takenAt) : fd(fd), takenAt(takenAt) {}
    int fd = -1;
    std::filesystem::file_time_type takenAt;
};

}  // namespace engine
