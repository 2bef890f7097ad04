// What the signed-in child has played: a record for each finished worksheet, in a property list that is
// also sent to the school's server.
#pragma once

#include <filesystem>
#include <functional>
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
    static bool isValid(std::string_view bytes);

    // Another copy, such as the server's, read and checked whole: each member a record whose counts are
    // integers or decimal texts. Nothing for a copy with any other member.
    static std::optional<ProgressFile> readCopy(std::string_view bytes);

    // A missing file reads as empty. So does a damaged one, which is first kept aside under another name.
    static ProgressFile read();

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
    // that only one holds is kept as it is. Of the copy, only the records "Worksheet<n>" of the worksheets
    // that `isWorksheet` knows, with no negative count, are taken: at most one for each worksheet.
    void merge(const ProgressFile& other, const std::function<bool(int worksheet)>& isWorksheet);

    // The file's bytes, as `write` stores them.
    std::string formatted() const;

    // A failure leaves the old file whole, and is logged.
    bool write() const;

private:
    enum class State { absent, sound, obstructed };

    Value records_ = Dictionary{};
    State state_ = State::absent;
};

}  // namespace zuvo
