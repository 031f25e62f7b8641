// A private temporary directory, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace linkpanel::test {

// Makes a fresh directory under the system temporary path and removes it, with its contents, on
// destruction.
class TempDir {
public:
    // mkdtemp rewrites the XXXXXX in the buffer in place. If it fails, path_ stays empty, so
    // path() returns "" and the destructor removes nothing.
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "linkpanel-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            path_ = pattern;
        }
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        if (!path_.empty()) {
            std::filesystem::remove_all(path_, ignored);
        }
    }
    // Copying is deleted so that two objects never remove the same directory.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Points XDG_RUNTIME_DIR somewhere for the life of the object.
class RuntimeDirOverride {
public:
    // Records whether the variable was set, so the destructor can restore the old value or unset
    // it.
    explicit RuntimeDirOverride(const std::string& dir) {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) {
            old_ = old;
            had_ = true;
        }
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    ~RuntimeDirOverride() {
        if (had_) {
            setenv("XDG_RUNTIME_DIR", old_.c_str(), 1);
        } else {
            unsetenv("XDG_RUNTIME_DIR");
        }
    }
    RuntimeDirOverride(const RuntimeDirOverride&) = delete;
    RuntimeDirOverride& operator=(const RuntimeDirOverride&) = delete;

private:
    std::string old_;
    bool had_ = false;
};

}  // namespace linkpanel::test
