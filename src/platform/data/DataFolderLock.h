#pragma once
#include <memory>
#include <string>

namespace engine {

// One game at a time on a data folder: an exclusive lock on a file in it, held for the life of
// the object. The kernel drops the lock when the process ends, however it ends, so a killed run
// never leaves the folder locked.
class DataFolderLock {
public:
    enum class Outcome { Held, Busy, Unavailable };
    struct Result {
        Outcome outcome = Outcome::Unavailable;
        std::unique_ptr<DataFolderLock> lock;  // set when Held
        long holderPid = 0;                    // when Busy: the process that holds it, 0 if unknown
        std::string reason;                    // when Unavailable: why the lock file could not be used
    };

    // Creates the folder when missing. Busy when another open lock on the folder exists, in this
    // process or another.
    static Result Acquire(const std::string& folder);
    static constexpr const char* fileName = "kivo.lock";

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd(fd) {}
    int fd = -1;
};

}  // namespace engine
