#pragma once
// The programs and files a test uses from the build (another program, a generated folder)
// are named to it by a path relative to the test program's own folder: no compile line
// then names the clone's folder, and a new clone takes the object from the compiler cache.
// accanto() makes such a path whole again, against the folder this program runs from.
#include <filesystem>
#include <string>

inline std::string accanto(const char* relativo) {
    static const std::filesystem::path cartella = std::filesystem::canonical("/proc/self/exe").parent_path();
    return (cartella / relativo).lexically_normal().string();
}
