#include "platform/data/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Every byte, retrying what a signal interrupted; false with errno set (ENOSPC, EFBIG, EIO).
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// A new temporary file beside path, created with the mode asked for (so the umask and a folder's
// default permissions apply as to any new file) and locked while it is written, so that a
// cleaner in another game leaves it alone. -1 with errno set when none could be made.
int CreateTemporary(const std::string& path, AtomicFile::Access access, std::string& temp) {
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{(static_cast<uint64_t>(std::random_device{}()) << 32) ^
                                        static_cast<uint64_t>(::getpid())};
    const mode_t mode = access == AtomicFile::Access::Shared ? 0666 : 0600;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = path + AtomicFile::temporaryMark;
        for (int i = 0; i < 6; ++i) temp += letters[random() % (sizeof letters - 1)];
        const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // Taken by a cleaner in the instant since it was made: it is going; try another name.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            continue;
        }
        return fd;
    }
    errno = EEXIST;
    return -1;
}

void SyncFolder(const fs::path& folder) {
    const std::string name = folder.empty() ? "." : folder.string();
    if (int dir = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// The temporary file written and flushed to disk, still open and locked; on failure it is
// gone and errno says why.
int WriteTemporary(const std::string& path, const std::string& text, AtomicFile::Access access, std::string& temp) {
    std::error_code ec;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    const int fd = CreateTemporary(path, access, temp);
    if (fd < 0) return -1;
    if (WriteAll(fd, text) && ::fsync(fd) == 0) return fd;
    const int error = errno;
    ::unlink(temp.c_str());
    ::close(fd);
    errno = error;
    return -1;
}

std::function<void()>& AfterWrite() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

bool AtomicFile::Write(const std::string& path, const std::string& text, Access access) {
    std::string temp;
    const int fd = WriteTemporary(path, text, access, temp);
    if (fd < 0) return false;
    // A name of its own for every write, so that two writers never share a half-written file.
    const bool renamed = std::rename(temp.c_str(), path.c_str()) == 0;
    const int error = errno;
    if (!renamed) ::unlink(temp.c_str());
    ::close(fd);
    if (!renamed) {
        errno = error;
        return false;
    }
    SyncFolder(fs::path(path).parent_path());
    if (AfterWrite()) AfterWrite()();
    return true;
}

AtomicFile::NewFile AtomicFile::WriteNew(const std::string& path, const std::string& text, Access access) {
    std::string temp;
    const int fd = WriteTemporary(path, text, access, temp);
    if (fd < 0) return NewFile::Failed;
    // A second name made only where none is yet: an existing file is never replaced, whoever
    // made it in the meantime.
    int linked = ::link(temp.c_str(), path.c_str());
    int error = linked == 0 ? 0 : errno;
    if (linked != 0 && error != EEXIST) {
        // A file system without hard links (a memory card's): a rename that refuses to replace.
#if defined(RENAME_NOREPLACE) && !defined(__EMSCRIPTEN__)
        linked = ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
#else
        struct stat there {};
        linked = ::lstat(path.c_str(), &there) == 0 ? (errno = EEXIST, -1) : std::rename(temp.c_str(), path.c_str());
#endif
        error = linked == 0 ? 0 : errno;
    }
    ::unlink(temp.c_str());
    ::close(fd);
    if (linked != 0) {
        errno = error;
        return error == EEXIST ? NewFile::Taken : NewFile::Failed;
    }
    SyncFolder(fs::path(path).parent_path());
    if (AfterWrite()) AfterWrite()();
    return NewFile::Written;
}

void AtomicFile::SetAfterWrite(std::function<void()> hook) { AfterWrite() = std::move(hook); }

void AtomicFile::Changed() {
    if (AfterWrite()) AfterWrite()();
}

bool AtomicFile::IsTemporaryName(const std::string& name) {
    // mkstemp's six letters and digits right after the mark, at the very end.
    const size_t mark = name.rfind(temporaryMark);
    const size_t markLength = std::char_traits<char>::length(temporaryMark);
    if (mark == std::string::npos || mark == 0 || name.size() != mark + markLength + 6) return false;
    for (size_t i = mark + markLength; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

int AtomicFile::RemoveStaleTemporaries(const std::string& folder, fs::file_time_type before) {
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsTemporaryName(it->path().filename().string())) continue;
        std::error_code statError;
        if (!it->is_regular_file(statError) || it->is_symlink(statError)) continue;
        const fs::file_time_type written = fs::last_write_time(it->path(), statError);
        if (statError || written >= before) continue;
        // Only what no writer holds, and only the very file that was locked.
        const std::string path = it->path().string();
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat held {}, there {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &there) == 0 &&
            held.st_ino == there.st_ino && held.st_dev == there.st_dev && ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

int AtomicFile::OpenForAppend(const std::string& path) {
    // Not blocking: a FIFO without a reader would hold the open for ever; with one, it is refused below.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    // Written in whole lines, a regular file never blocks; clear the flag all the same.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

std::optional<std::string> AtomicFile::Read(const std::string& path) { return ReadWhole(path).text; }

namespace {

AtomicFile::ReadResult ReadOnce(const std::string& path) {
    using Problem = AtomicFile::ReadProblem;
    AtomicFile::ReadResult result;
    auto fail = [&](Problem problem, int error) {
        result.problem = problem;
        result.error = error;
        return result;
    };
    // Not blocking on open: a FIFO in the file's place must not hang the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat info {};
        if (error == ENOENT) return fail(::lstat(path.c_str(), &info) == 0 ? Problem::NotAFile : Problem::Missing, error);
        // What the name leads to cannot be a file of ours.
        if (error == ELOOP || error == ENXIO || error == ENOTDIR || error == EISDIR || error == ENODEV)
            return fail(Problem::NotAFile, error);
        return fail(Problem::Failed, error);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(Problem::Failed, error);
    }
    // Only a regular file of sensible size; a link to a device or an endless file is not ours.
    if (!S_ISREG(info.st_mode) || info.st_size < 0 || static_cast<uintmax_t>(info.st_size) > AtomicFile::maxReadBytes) {
        ::close(fd);
        return fail(Problem::NotAFile, 0);
    }
    std::string data;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return fail(Problem::Failed, error);
        }
        if (data.size() + static_cast<size_t>(got) > AtomicFile::maxReadBytes) {
            ::close(fd);
            return fail(Problem::NotAFile, 0);  // it grew while read
        }
        if (got == 0) break;
        data.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    result.text = std::move(data);
    return result;
}

}  // namespace

AtomicFile::ReadResult AtomicFile::ReadWhole(const std::string& path) {
    // Descriptors or memory short for a moment (other threads loading pictures) come back soon.
    ReadResult result = ReadOnce(path);
    for (int attempt = 0; attempt < 5 && result.problem == ReadProblem::Failed; ++attempt) {
        const int e = result.error;
        if (e != EMFILE && e != ENFILE && e != ENOMEM && e != EAGAIN && e != EINTR) break;
        ::usleep(10000);
        result = ReadOnce(path);
    }
    return result;
}

namespace {
std::string FreeAsideName(const std::string& path, long long stamp) {
    std::error_code ec;
    const std::string base = path + ".bad-" + std::to_string(stamp);
    std::string aside = base;
    for (int n = 1; fs::exists(fs::symlink_status(aside, ec)) && n < 1000; ++n) aside = base + "-" + std::to_string(n);
    return aside;
}
}  // namespace

void AtomicFile::MoveAside(const std::string& path, long long stamp) {
    std::error_code ec;
    fs::rename(path, FreeAsideName(path, stamp), ec);
    if (ec) fs::remove(path, ec);
}

std::string AtomicFile::KeepAside(const std::string& path, long long stamp) {
    const std::string aside = FreeAsideName(path, stamp);
    std::error_code ec;
    fs::create_hard_link(path, aside, ec);
    if (!ec) return aside;
    ec.clear();
    if (fs::copy_file(path, aside, ec) && !ec) return aside;
    fs::remove(aside, ec);
    return {};
}

}  // namespace engine
