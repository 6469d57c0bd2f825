// A folder of a test's own under the system's temporary folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::testing {

// Made empty with a name no one else has; removed with everything in it when
// the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The path of `name` in the folder, which need not exist.
    std::filesystem::path Path(std::string_view name) const { return path_ / name; }

    // Writes `content` byte for byte to the file `name` in the folder and
    // returns its path.
    std::string Write(std::string_view name, std::string_view content) const;

    // The names of the entries in the folder, hidden ones included, sorted.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path path_;
};

}  // namespace vesk::testing
