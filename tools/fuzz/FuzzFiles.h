#pragma once
// A private scratch folder for fuzz targets whose reader takes a file: each input is written
// there, read back by the code under test, and the folder is emptied again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

// Removed again when the target ends normally; tools/fuzz/run.sh puts it in a folder of its own
// run, which it removes, for the ends that skip this.
struct Scratch {
    std::filesystem::path path;
    Scratch() : path(std::filesystem::temp_directory_path() / ("kivo-fuzz-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

inline const std::filesystem::path& ScratchFolder() {
    static const Scratch scratch;
    return scratch.path;
}

inline std::filesystem::path WriteInput(const std::string& name, const uint8_t* data, size_t size) {
    const auto file = ScratchFolder() / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return file;
}

inline void ClearScratch() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace fuzz
