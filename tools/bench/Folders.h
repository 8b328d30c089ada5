/*
 * The constructor makes both folders under one root in the system's temporary directory, named
 * after the process ID, and the destructor deletes that whole root.
 */
#pragma once
// A fresh data and cloud folder for one benchmark run, removed afterwards.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace bench {

class Folders {
public:
    explicit Folders(const std::string& name)
        : root_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "data");
        std::filesystem::create_directories(root_ / "cloud");
    }
    ~Folders() { std::filesystem::remove_all(root_); }
    // A copy would share the root, and the first one destroyed would delete it for both.
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;
    std::string Data() const { return (root_ / "data").string(); }
    std::string Cloud() const { return (root_ / "cloud").string(); }

private:
    std::filesystem::path root_;
};

}  // namespace bench
