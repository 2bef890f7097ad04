// The one checked reader of the activities' data lists. An activity reads its entry into a plain struct
// before it builds a node; whatever is missing, of the wrong kind or could never be finished throws
// `WorksheetUnavailable`, which names the file, the key and the field, and leads the child back to the map.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/activity_key.h"
#include "engine/base/geometry.h"
#include "engine/storage/value.h"

namespace zuvo {

// The largest size, in units, of what the child must see whole: a picture's side or a font's size.
constexpr int visibleAtMost = static_cast<int>(frame::height);

// The smallest size, in units, at which the child can make out and touch what it must: a font's size, or the
// larger side of a picture as drawn. It is about a millimetre on a phone, a speck that no finger hits on
// purpose, and about half the smallest that the sample content draws: a word 23 high, a market thing of 27.
constexpr int visibleAtLeast = 12;

// A place in a data list: `ActivityData("ballon_pop.plist")[key]["Final_ans"][0].text()`.
class ActivityData {
public:
    explicit ActivityData(const std::string& file);

    ActivityData operator[](std::string_view member) const;
    ActivityData operator[](std::size_t index) const;
    bool has(std::string_view member) const { return value_->contains(member); }

    // Texts, numbers and flags convert into each other, but a text read as a number must be that number
    // and nothing more. A number must be finite and lie within ten frames of the origin.
    std::string text() const;
    int integer() const;
    float real() const;
    bool flag() const;
    int integerWithin(int lowest, int highest) const;

    // A scale of what the child must touch or read, from `smallest` to `largest`.
    float visibleScale(float smallest, float largest) const;

    // The size, in units, of what the child must see or touch, such as a font's size or the side of the box
    // that a picture is fitted into: from `visibleAtLeast` to `visibleAtMost`.
    float visibleSize() const;

    // The file of a picture whose box is a touch area: without the picture there would be nothing to touch.
    std::string touchablePicture() const;

    std::vector<ActivityData> items() const;       // of an array
    std::vector<std::string> memberNames() const;  // of a dictionary, in the file's order
    std::size_t size() const { return value_->size(); }

    // For an activity's own rules: `entry["tag"].require(anyRight, "marks no item as right")`.
    void require(bool sound, std::string_view otherwise) const;

private:
    ActivityData(const ActivityData& parent, const Value& value, std::string_view step);
    const Value& plain() const;
    double number() const;

    std::shared_ptr<const Value> file_;
    const Value* value_;
    std::string path_;
};

// The scale of a picture that the child must touch, by the members `x` and `y` or by one for both: one that
// draws the picture's larger side at least `visibleAtLeast` across, and no larger than lets it fit into the
// frame.
Vec2 touchableScale(const ActivityData& data, std::string_view x, std::string_view y,
                    const std::string& picture);
float touchableScale(const ActivityData& scale, const std::string& picture);

// The scale below which the picture's larger side would be drawn less than `visibleAtLeast` across.
float smallestVisibleScale(const std::string& picture);

// The scale of a written word drawn at `fontSize`, by the members `x` and `y` or by one for both: one that
// draws it at least `visibleAtLeast` high.
Vec2 touchableWordScale(const ActivityData& data, std::string_view x, std::string_view y, float fontSize);
float touchableWordScale(const ActivityData& scale, float fontSize);

// A picture of the class's own whose box the child must touch, such as a balloon: one that is missing,
// damaged, refused for its size or, at the scale that it is drawn at, too large for the frame makes the
// worksheet unavailable.
const std::string& touchablePicture(const std::string& file, float scale = 1);

// The entries of all keys of a list, so that a bad later key stops the worksheet before it begins.
template <class Reader>
auto readEntries(const std::string& file, const ActivityKeyList& keys, Reader read) {
    const ActivityData data(file);
    std::vector<decltype(read(data))> entries;
    for (const ActivityKey& key : keys) entries.push_back(read(data[key]));
    return entries;
}

}  // namespace zuvo
