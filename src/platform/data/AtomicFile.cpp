#include "platform/data/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
bool WriteAndSync(const std::string& path, const std::string& text) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    return ok;
}
}  // namespace

bool AtomicFile::Write(const std::string& path, const std::string& text) {
    std::error_code ec;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    const std::string temp = path + ".tmp";
    if (!WriteAndSync(temp, text) || std::rename(temp.c_str(), path.c_str()) != 0) {
        fs::remove(temp, ec);
        return false;
    }
    const std::string folderName = folder.empty() ? "." : folder.string();
    if (int fd = ::open(folderName.c_str(), O_RDONLY | O_DIRECTORY); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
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
