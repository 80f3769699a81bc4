#include "platform/data/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

int AtomicFile::RemoveStaleTemporaries(const std::string& folder) {
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Ours (name.tmp-XXXXXX) and the single name.tmp of earlier versions.
        const bool temporary = name.find(temporaryMark) != std::string::npos ||
                               (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0);
        std::error_code statError;
        if (!temporary || !it->is_regular_file(statError)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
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

void AtomicFile::MoveAside(const std::string& path, long long stamp) {
    std::error_code ec;
    const std::string base = path + ".bad-" + std::to_string(stamp);
    std::string aside = base;
    for (int n = 1; fs::exists(fs::symlink_status(aside, ec)) && n < 1000; ++n) aside = base + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) fs::remove(path, ec);
}

}  // namespace engine
