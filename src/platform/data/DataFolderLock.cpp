#include "platform/data/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/data/Translations.h"

namespace engine {

namespace {

// Errors that say the folder cannot hold a file; any other is the machine's, and may pass.
bool FolderCannotHoldFiles(int error) {
    return error == ENOTDIR || error == EACCES || error == EPERM || error == EROFS || error == ENOENT ||
           error == ENOSPC || error == EDQUOT || error == ENAMETOOLONG;
}

bool MayPass(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM || error == EAGAIN || error == EINTR || error == ENOBUFS;
}

}  // namespace

DataFolderLock::Result DataFolderLock::Acquire(const std::string& folder) {
    // Descriptors or memory short for a moment come back soon: a few tries before giving up.
    Result result = TryAcquire(folder);
    for (int attempt = 0; attempt < 5 && result.outcome == Outcome::Failed && MayPass(result.error); ++attempt) {
        ::usleep(20000);
        result = TryAcquire(folder);
    }
    return result;
}

DataFolderLock::Result DataFolderLock::TryAcquire(const std::string& folder) {
    Result result;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    // Not blocking, not through a link: a FIFO or a link in its place must neither hang the start
    // nor lead the lock (and its truncation below) to some other file.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        const int error = errno;
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
            result.outcome = Outcome::Refused;
            // TRANSLATORS: what the lock file is instead, in "the lock file '...' is %s, not KIVO's".
            result.reason = S_ISDIR(info.st_mode)   ? Tr("a folder")
                            : S_ISLNK(info.st_mode) ? Tr("a symbolic link")
                                                    : Tr("not a file");
        } else {
            result.outcome = FolderCannotHoldFiles(error) ? Outcome::Unavailable : Outcome::Failed;
            result.reason = std::strerror(error);
            result.error = error;
        }
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) {
        result.outcome = Outcome::Refused;
        result.reason = !S_ISREG(info.st_mode) ? Tr("not a file") : Tr("a file with other names (a hard link)");
        ::close(fd);
        return result;
    }
    // flock, not fcntl: its lock belongs to this open file, so closing some other descriptor of
    // the same file elsewhere in the program cannot drop it.
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            result.outcome = Outcome::Busy;
            char text[32] = {};
            if (::pread(fd, text, sizeof text - 1, 0) > 0) result.holderPid = std::strtol(text, nullptr, 10);
        } else {
            result.outcome = Outcome::Failed;
            result.reason = std::strerror(error);
            result.error = error;
        }
        ::close(fd);
        return result;
    }
    // The holder's process id, for the message that a second game gives.
    const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
        (void)written;  // without it only the other game's message lacks the process id
    }
    const std::filesystem::file_time_type takenAt = std::filesystem::last_write_time(path, ec);
    result.outcome = Outcome::Held;
    // Without a time nothing is taken for stale.
    result.lock.reset(new DataFolderLock(fd, ec ? std::filesystem::file_time_type::min() : takenAt));
    return result;
}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0) ::close(fd);
}

}  // namespace engine
