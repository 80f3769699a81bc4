/*
 * The process id and a counter make up the name, so neither parallel test processes nor objects
 * within one share a folder.
 */
#pragma once
#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("kivo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // An earlier process with the same id may have left files behind.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // With an error code, a failed removal doesn't throw from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string Str() const { return path.string(); }
    std::filesystem::path path;
};
