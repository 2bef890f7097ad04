// What the signed-in child has played: a record for each finished worksheet, in a property list that is
// also sent to the school's server.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/value.h"

namespace zuvo {

// Sums over all finished plays of one worksheet.
struct ProgressRecord {
    int timesPlayed = 0;
    int starsEarned = 0;  // 0 for free play
    int secondsPlayed = 0;

    bool operator==(const ProgressRecord&) const = default;
};

class ProgressFile {
public:
    static std::string name();
    static std::filesystem::path path();

    // Another copy, such as the server's: a property list whose root is a dictionary, or nothing. Of its
    // members only the records whose counts are integers, whole numbers written as reals, or decimal texts
    // are kept; a member of any other form costs itself, not the copy.
    static std::optional<ProgressFile> readCopy(std::string_view bytes);

    // A missing file reads as empty. So does a damaged one, or anything else that stands in its place, such
    // as a folder, which is first kept aside under another name. Plays that could not be written yet are in.
    static ProgressFile read();

    // Adds a finished play to the file on disk, under a lock, so that two windows of the app both keep
    // theirs. A play that cannot be written, or whose lock cannot be had, stays in memory, in what `read`
    // gives and in what goes to the server, and goes with the next save that can, or at `saveKeptPlays`.
    // Gives the file with the play.
    static ProgressFile savePlay(int worksheet, std::optional<int> stars, int seconds);

    // Writes an empty file where none is, so that every screen finds one.
    static void makeSureItExists();

    // Writes the plays that are still in memory, as the app quits.
    static void saveKeptPlays();

    // The exchange with the server, in three steps under the file's lock. Beside the file, `<name>.server`
    // keeps what the server was last known to hold, so that the plays made since can be told apart.
    //
    // First the server's copy, fetched just before, is merged in; an empty copy stands for a server that
    // holds none. The plays of other devices, what the copy holds beyond what the server was last known to
    // hold, are added to the file, and the file's own plays since then stay. A device that has never
    // merged knows nothing of the server's copy: of each worksheet the larger of each count stays. False
    // when the file could not be merged: then nothing may go up.
    static bool takeInServersCopy(const ProgressFile& copy,
                                  const std::function<bool(int worksheet)>& isWorksheet);

    // Then the bytes to upload: all that the device holds, its plays kept in memory included. Nothing when
    // the file is damaged, has not been merged, or its lock cannot be had.
    static std::optional<std::string> beginUpload();

    // While what this gives lives, no other window of the app on this folder exchanges the child's progress
    // with the server, so that none settles an upload of another that is still on its way. Nothing while
    // another one does; a lock that cannot be had at all does not hold an exchange back.
    static std::shared_ptr<const void> exchangeAlone();

    // Last, once the server has said that it took them: from now on the server holds these bytes. An
    // upload whose reply never came is settled by the next merge, from what the server's copy holds then.
    static void uploadWentThrough(std::string_view sent);

    // Whether a sound file was there to read.
    bool existed() const { return state_ == State::sound; }

    // A damaged file that could not be kept aside: it is neither replaced nor uploaded.
    bool obstructed() const { return state_ == State::obstructed; }

    std::optional<ProgressRecord> record(int worksheet) const;
    bool hasRecordsOf(const std::vector<int>& worksheets) const;

    // Without `stars` the play was free play.
    void addPlay(int worksheet, std::optional<int> stars, int seconds);

    // Takes in the records of another copy, field by field: of a worksheet that both hold, the larger play
    // count, star total and seconds each stay, so that no copy can lower what a child has done; a worksheet
    // that only one holds is kept as it is. Of the copy, only the records that `acceptedRecords` gives are
    // taken.
    void merge(const ProgressFile& other, const std::function<bool(int worksheet)>& isWorksheet);

    // The records "Worksheet<n>" of the worksheets that `isWorksheet` knows, at most one for each
    // worksheet, and only those that a child can have earned: at least one play and no more than a million,
    // no negative count, at most five stars a play, and no more seconds than ten years hold.
    Value acceptedRecords(const std::function<bool(int worksheet)>& isWorksheet) const;

    // The file's bytes, as `write` stores them.
    std::string formatted() const;

    // A failure leaves the old file whole, and is logged. Plays kept in memory that went with it are
    // forgotten there.
    bool write();

private:
    enum class State { absent, sound, obstructed };

    static ProgressFile readAt(const std::filesystem::path& file, bool withKeptPlays);
    void addKeptPlays();

    std::filesystem::path file_;
    Value records_ = Dictionary{};
    State state_ = State::absent;
    std::size_t keptPlays_ = 0;  // of the plays kept in memory for this file, the first this many are in
};

}  // namespace zuvo
