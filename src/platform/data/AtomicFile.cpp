#include "platform/data/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
// Writes and flushes to disk through a descriptor it takes over.
bool WriteAndSync(int fd, const std::string& text) {
    FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        ::close(fd);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

std::function<void()>& AfterWrite() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

bool AtomicFile::Write(const std::string& path, const std::string& text) {
    std::error_code ec;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    // A name of its own for every write, so that two writers never share a half-written file.
    std::string temp = path + temporaryMark + "XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    if (!WriteAndSync(fd, text) || std::rename(temp.c_str(), path.c_str()) != 0) {
        fs::remove(temp, ec);
        return false;
    }
    const std::string folderName = folder.empty() ? "." : folder.string();
    if (int dir = ::open(folderName.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    if (AfterWrite()) AfterWrite()();
    return true;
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
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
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

std::optional<std::string> AtomicFile::Read(const std::string& path) {
    // Not blocking on open: a FIFO in the file's place must not hang the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> text;
    // Only a regular file of sensible size; a link to a device or an endless file is not ours.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
        static_cast<uintmax_t>(info.st_size) <= maxReadBytes) {
        std::string data;
        char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 || data.size() + static_cast<size_t>(got) > maxReadBytes) break;
            if (got == 0) {
                text = std::move(data);
                break;
            }
            data.append(buffer, static_cast<size_t>(got));
        }
    }
    ::close(fd);
    return text;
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
