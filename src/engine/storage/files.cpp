/*
 * Resolves names to regular files for reading, and replaces, removes, locks and sets aside stored
 * files. Lookups normalise a name and then try the search paths before the asset roots; a miss
 * goes through `require` into a list that logs each name once. A save passes through `storedAt`
 * and `replace`, which writes a locked draft, flushes it and renames it over the target. The
 * folders and the list of misses sit in one global `state`, which `setUp` replaces as a whole, so
 * it has to run before the other calls.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/base/log.h"

namespace zuvo::files {
namespace {

namespace fs = std::filesystem;

struct State {
    std::vector<fs::path> assetRoots;
    std::vector<fs::path> searchPaths;
    fs::path writableDirectory;
    std::vector<std::string> missing;
} state;

// A save writes a draft beside its target and renames it over the target once it is on the disk.
constexpr std::string_view draftPrefix = ".saving-";
constexpr std::string_view draftPattern = ".saving-XXXXXX";

struct Failure {
    int from = 0;  // the step that fails first; 0 for none
    bool lasting = false;
    int steps = 0;
} failure;

// Whether this step of a save may go ahead. A refused one reads as a failing disk.
bool stepAllowed() {
    if (failure.from == 0) return true;
    const int step = ++failure.steps;
    // With `from` at 3, steps 1 and 2 pass and step 3 fails; step 4 passes again unless the
    // failure is lasting.
    if (step < failure.from || (!failure.lasting && step > failure.from)) return true;
    // Callers report a failed step by `errno`, as they do after a real system call.
    errno = EIO;
    return false;
}

// The prefix and exactly six letters or digits, which is what `mkostemp` makes of the pattern:
// ".saving-a1B2c3" is a draft, ".saving-notes.txt" is not.
bool isDraftName(const std::string& name) {
    return name.size() == draftPattern.size() && name.starts_with(draftPrefix) &&
           std::all_of(name.begin() + draftPrefix.size(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

bool isSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// A draft that no writer holds is what a stopped save left. One that another window of the app is writing
// is held under its lock, and stays.
void removeDraftIfLeft(const fs::path& draft) {
    const int file = ::open(draft.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) return;
    struct stat opened {};
    struct stat named {};
    // The lock is tried without waiting, so a draft in use is passed over. Between the open and
    // the lock the name may have come to lead to another file, so both are compared before the
    // name is unlinked, with the lock still held.
    if (::flock(file, LOCK_EX | LOCK_NB) == 0 && ::fstat(file, &opened) == 0 &&
        ::lstat(draft.c_str(), &named) == 0 && isSameFile(opened, named) && S_ISREG(opened.st_mode) &&
        ::unlink(draft.c_str()) == 0)
        log::debug("Removed the unfinished save {}", draft.string());
    ::close(file);
}

void removeDrafts(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (isDraftName(entry.path().filename().string())) removeDraftIfLeft(entry.path());
    }
}

// A new draft, held under its lock while it is written. One that a clean-up removed before the lock was
// taken is given up for another.
int makeDraft(std::string& draft, const fs::path& folder) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Set again in each round, since `mkostemp` writes the chosen name over the X's and needs
        // them there to begin with.
        draft = (folder / draftPattern).string();
        const int file = stepAllowed() ? ::mkostemp(draft.data(), O_CLOEXEC) : -1;
        if (file < 0) return -1;
        struct stat held {};
        // No links left means that a clean-up unlinked the draft before it was locked: writing
        // would go on, but the rename would find no such name.
        if (::flock(file, LOCK_EX) == 0 && ::fstat(file, &held) == 0 && held.st_nlink > 0) return file;
        ::close(file);
    }
    // The last round may have failed without an error of its own, and `replace` returns `errno` as
    // its result.
    errno = EAGAIN;
    return -1;
}

fs::path asFolder(const fs::path& path) {
    std::error_code ignored;
    const auto folder = fs::absolute(path, ignored).lexically_normal();
    // "/data/app/" ends in an empty element, which `liesIn` would compare with a real one; the
    // parent path drops it and gives "/data/app".
    return folder.has_filename() ? folder : folder.parent_path();
}

std::vector<fs::path> asFolders(std::vector<fs::path> paths) {
    std::ranges::transform(paths, paths.begin(), asFolder);
    return paths;
}

// The system would stop reading a name at a zero byte, after our checks have read all of it.
std::optional<fs::path> normalised(const fs::path& name) {
    if (name.empty() || name.native().find('\0') != std::string::npos) return {};
    auto path = name.lexically_normal();
    // Once normalised, a relative path can keep ".." only at its front: "a/../b" becomes "b",
    // while "a/../../b" becomes "../b" and is refused.
    if (*path.begin() == "..") return {};
    return path;
}

bool liesIn(const fs::path& path, const fs::path& folder) {
    // Compared element by element, so "/data/app2" does not lie in "/data/app". An empty folder
    // would be the start of every path, and so contains none.
    return !folder.empty() && std::ranges::mismatch(folder, path).in1 == folder.end();
}

bool isOurs(const fs::path& path) {
    return liesIn(path, state.writableDirectory) ||
           std::ranges::any_of(state.assetRoots, [&](const auto& root) { return liesIn(path, root); });
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<fs::path> findIn(const std::vector<fs::path>& folders, const fs::path& name) {
    for (const auto& folder : folders) {
        if (auto path = folder / name; isFile(path)) return path;
    }
    return {};
}

std::optional<fs::path> storedAt(const fs::path& name) {
    // Joining an absolute path gives that path itself, which lets `keepLockAside` pass a full path
    // through `keepAside`.
    if (const auto path = normalised(name)) return state.writableDirectory / *path;
    log::error("\"{}\" is no name for a stored file", name.string());
    return {};
}

bool writeAll(int file, std::string_view bytes) {
    // A write may take only part of the bytes: if 6 of 10 go out, the next round offers the other
    // 4. An interrupted one is tried again. Each round counts as a step, and empty content needs
    // none.
    while (!bytes.empty()) {
        if (!stepAllowed()) return false;
        const auto written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename is durable only once its folder has reached the disk.
void syncFolder(const fs::path& path) {
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

// The number of the system's error, or 0.
int replace(const fs::path& target, std::string_view bytes) {
    std::string draft;
    // The draft lies in the target's own folder because a rename cannot cross file systems.
    const int file = makeDraft(draft, target.parent_path());
    if (file < 0) return errno;
    // The flush comes before the rename; otherwise a power cut could leave the target's name on a
    // file whose bytes never reached the disk. The first step that fails stops the rest, and the
    // old target stays.
    const bool done = writeAll(file, bytes) && stepAllowed() && ::fsync(file) == 0 && stepAllowed() &&
                      ::rename(draft.c_str(), target.c_str()) == 0;
    // Kept now, since the close and the unlink below may change `errno`.
    const int error = done ? 0 : errno;
    ::close(file);
    if (!done) ::unlink(draft.c_str());
    return error;
}

bool locksRefused = false;

bool isFileOrNothing(const fs::path& path) {
    std::error_code error;
    // The status of the entry itself, not of what a link leads to: a link counts as neither, which
    // fits `openLock`, where O_NOFOLLOW would refuse it.
    const auto type = fs::symlink_status(path, error).type();
    return type == fs::file_type::not_found || type == fs::file_type::regular;
}

// Another window may have set the same folder aside and made its lock in the moment between: a lock file
// that was moved by mistake goes back.
void keepLockAside(const fs::path& lock) {
    const auto aside = keepAside(lock);
    if (!aside) return;
    std::error_code error;
    // Looks at what was really moved. RENAME_NOREPLACE keeps the way back from overwriting a lock
    // that has been made there since.
    if (fs::symlink_status(*aside, error).type() == fs::file_type::regular) {
        ::renameat2(AT_FDCWD, aside->c_str(), AT_FDCWD, lock.c_str(), RENAME_NOREPLACE);
        return;
    }
    log::warning("The lock {} was no file, and is kept as {}", lock.string(), aside->string());
}

}  // namespace

void setUp(std::vector<fs::path> assetRoots, fs::path writableDirectory) {
    state = {.assetRoots = asFolders(std::move(assetRoots)),
             .writableDirectory = asFolder(writableDirectory)};
    std::error_code error;
    fs::create_directories(state.writableDirectory, error);
    if (error) log::error("Cannot create the folder {}: {}", writableDirectory.string(), error.message());
    removeDrafts(state.writableDirectory);
}

void setSearchPaths(std::vector<fs::path> paths) {
    state.searchPaths = asFolders(std::move(paths));
}

const fs::path& writableDirectory() {
    return state.writableDirectory;
}

std::optional<fs::path> find(std::string_view name) {
    const auto path = normalised(name);
    if (!path) return {};
    // An absolute name is only checked, not searched for, and lying in a search path is not enough
    // for it.
    if (path->is_absolute()) return isOurs(*path) && isFile(*path) ? path : std::nullopt;
    if (auto found = findIn(state.searchPaths, *path)) return found;
    return findIn(state.assetRoots, *path);
}

bool exists(std::string_view name) {
    return find(name).has_value();
}

std::optional<fs::path> require(std::string_view name) {
    auto path = find(name);
    if (!path) noteMissing(std::string(name));
    return path;
}

std::optional<std::string> read(std::string_view name) {
    const auto path = require(name);
    if (!path) return {};
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so the position is its size. A file that did not open gives
    // -1: the buffer is then empty, and the failed stream leads to the log line below. An empty
    // file reads as an empty string, not as nothing.
    const std::streamoff size = file.tellg();
    if (size > static_cast<std::streamoff>(maxSize)) {
        log::error("The file \"{}\" is too large", name);
        return {};
    }
    std::string bytes(std::max<std::streamoff>(size, 0), '\0');
    if (file.seekg(0).read(bytes.data(), std::ssize(bytes))) return bytes;
    log::error("Cannot read the file \"{}\"", name);
    return {};
}

bool writeAtomically(const fs::path& path, std::string_view bytes) {
    const auto target = storedAt(path);
    if (!target) return false;
    if (const int error = replace(*target, bytes)) {
        log::error("Cannot write {}: {}", target->string(), std::strerror(error));
        return false;
    }
    syncFolder(target->parent_path());
    return true;
}

// A folder that has turned read-only still lets a lock that is there be opened for reading, which is all that
// a lock needs.
int openLock(const fs::path& name) {
    if (locksRefused) return -1;
    const int file = ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Only a refusal to write is worth a second try, and that one creates nothing: it works only
    // where the lock file already exists.
    if (file >= 0 || (errno != EROFS && errno != EACCES)) return file;
    return ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}

Lock::Lock(const fs::path& guarded, Waiting waiting) {
    const auto target = storedAt(guarded);
    if (!target) return;
    // A file of its own, because a save renames a new file over the guarded one, and a lock on
    // that would stay with the old file.
    const fs::path name = target->string() + ".lock";
    if (!isFileOrNothing(name)) keepLockAside(name);
    file_ = openLock(name);
    // Each `Lock` opens the file anew, so two in one thread exclude each other as well: a second
    // that waits until the lock is free, while the first lives, waits for good.
    const int operation = waiting == Waiting::untilFree ? LOCK_EX : LOCK_EX | LOCK_NB;
    while (file_ >= 0 && ::flock(file_, operation) != 0) {
        if (errno == EINTR) continue;
        busy_ = errno == EWOULDBLOCK;
        ::close(file_);
        file_ = -1;
    }
    if (file_ < 0 && !busy_)
        log::warning("Cannot lock {}: {}", name.string(), locksRefused ? "refused" : std::strerror(errno));
}

Lock::~Lock() {
    // The lock file itself stays. Were it removed, a waiter could lock the removed file while a
    // newcomer locked a fresh one, and both would hold the lock.
    if (file_ >= 0) ::close(file_);  // which releases the lock
}

void refuseLocks(bool refused) {
    locksRefused = refused;
}

void failSaveStep(int n, bool lasting) {
    // The assignment also sets the count of steps back to 0, so N counts from this call. A
    // negative N acts as 0.
    failure = {.from = std::max(n, 0), .lasting = lasting};
}

bool remove(const fs::path& path) {
    const auto target = storedAt(path);
    if (!target) return false;
    if (::unlink(target->c_str()) == 0 || errno == ENOENT) return true;
    log::error("Cannot remove {}: {}", target->string(), std::strerror(errno));
    return false;
}

std::optional<fs::path> keepAside(const fs::path& path) {
    const auto damaged = storedAt(path);
    if (!damaged) return {};
    std::error_code error;
    fs::path aside = damaged->string() + ".damaged";
    // A name that cannot be examined ends the search as a free one does, and the rename then
    // reports what is wrong.
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", damaged->string(), number);
    }
    fs::rename(*damaged, aside, error);
    if (error) {
        log::error("Cannot keep {} aside: {}", damaged->string(), error.message());
        return {};
    }
    return aside;
}

void noteMissing(std::string name) {
    // A name already listed, even by `noteUnusable`, is not logged again, so a lookup may be
    // repeated without filling the log.
    if (std::ranges::find(state.missing, name) != state.missing.end()) return;
    log::warning("Cannot find \"{}\"", name);
    state.missing.push_back(std::move(name));
}

void noteUnusable(std::string name) {
    if (std::ranges::find(state.missing, name) == state.missing.end())
        state.missing.push_back(std::move(name));
}

// This is the live list, not a copy: later notes, `forgetMissing` and `setUp` change it.
const std::vector<std::string>& missing() {
    return state.missing;
}

void forgetMissing() {
    // A name that is still missing is logged once more when it is next asked for.
    state.missing.clear();
}

}  // namespace zuvo::files
