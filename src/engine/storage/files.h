// Where files are found and how they are stored. Names are UTF-8 and matched exactly; a name never leads
// outside the asset roots, the search paths and the writable directory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo::files {

// Nothing larger is ever read into memory.
inline constexpr std::size_t maxSize = 64 << 20;

// Starts afresh: no search paths, nothing missing. Creates the writable directory if need be, and removes
// from it the drafts that a save left when the app was stopped in the middle of it; a draft that another
// window of the app is still writing stays.
void setUp(std::vector<std::filesystem::path> assetRoots, std::filesystem::path writableDirectory);

// Folders to search, in this order, before the asset roots.
void setSearchPaths(std::vector<std::filesystem::path> paths);

// Absolute, without a trailing separator.
const std::filesystem::path& writableDirectory();

// The regular file of that name. An absolute name must lie in the writable directory or an asset root.
std::optional<std::filesystem::path> find(std::string_view name);
bool exists(std::string_view name);

// As `find`, for a file that ought to be there: a miss goes to `noteMissing`.
std::optional<std::filesystem::path> require(std::string_view name);

// The bytes of a required file. One that is unreadable or too large gives nothing, and a log line.
std::optional<std::string> read(std::string_view name);

// Below, a relative path is taken from the writable directory. Failures are logged.

// Replaces the file whole or not at all, also when the power fails. Only the user can read it.
bool writeAtomically(const std::filesystem::path& path, std::string_view bytes);

// While it lives, no other holder of a lock on the same file, in this process or in another, holds one. The
// lock is an empty file beside the guarded one, named "<name>.lock"; anything else in its place, such as a
// folder, is first kept aside as a damaged file is. One that still cannot be taken, as in a folder that takes
// no new file, is logged, and `held` says so: the holder must then leave the guarded file alone.
class Lock {
public:
    // Whether to wait while another holds it, or to give up at once: `busy` then says so.
    enum class Waiting { untilFree, notAtAll };

    explicit Lock(const std::filesystem::path& guarded, Waiting waiting = Waiting::untilFree);
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    bool held() const { return file_ >= 0; }
    bool busy() const { return busy_; }

private:
    int file_ = -1;
    bool busy_ = false;
};

// For tests of a lock that cannot be had: while refused, no lock is taken.
void refuseLocks(bool refused);

// For tests of a failing disk: from now on the steps of every save (making its draft, each write, the flush
// and the rename) are counted from 1, and from the Nth on they fail, once or for good. 0 lets all through.
void failSaveStep(int n, bool lasting);

// True when the file is gone, or never was there.
bool remove(const std::filesystem::path& path);

// Renames a damaged file to the first free of "<name>.damaged", "<name>.damaged-2", ... and gives that path.
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& path);

// The record of what was asked for and not found, or found but of no use. Each name is listed once; a name
// that is not found is logged, and one that is of no use, such as a damaged picture, is logged by its reader.
void noteMissing(std::string name);
void noteUnusable(std::string name);
const std::vector<std::string>& missing();
void forgetMissing();

}  // namespace zuvo::files
