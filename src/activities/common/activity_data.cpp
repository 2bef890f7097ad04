/*
 * Walks through a property list and checks each value as it is read. Every lookup yields a new
 * ActivityData that shares the loaded file, points at one value in it and carries the path that
 * led there. The readers build on one another: plain refuses containers, number checks the range,
 * and the integer and scale readers narrow it further. Failures here end in a
 * WorksheetUnavailable.
 */
#include "activities/common/activity_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/worksheet_unavailable.h"
#include "engine/base/geometry.h"
#include "engine/render/sprite.h"
#include "engine/storage/numbers.h"
#include "engine/storage/property_list.h"

namespace zuvo {
namespace {

bool canBeLoaded(const std::string& picture) {
    // A picture that cannot be loaded is recognised by its empty size.
    return Sprite(picture).size() != Size{};
}

// Across and up, the scales at which the picture fills the frame; of one that cannot be loaded, any will do.
Vec2 largestScales(Size picture) {
    const auto largest = [](float extent, float room) {
        return extent > 0 ? room / extent : std::numeric_limits<float>::max();
    };
    return {largest(picture.width, frame::width), largest(picture.height, frame::height)};
}

// The scale below which what is `extent` units across at scale 1 is drawn too small to be seen or touched.
float smallestScale(float extent) {
    // A picture whose larger side is 48 needs at least 12 / 48 = 0.25. With no extent, the
    // smallest positive float still refuses zero and negative scales.
    return extent > 0 ? visibleAtLeast / extent : std::numeric_limits<float>::min();
}

float smallestScale(Size picture) {
    return smallestScale(std::max(picture.width, picture.height));
}

}  // namespace

ActivityData::ActivityData(const std::string& file)
    : file_(std::make_shared<const Value>(readPropertyList(file).value_or(Value{}))),
      value_(file_.get()),
      path_(file) {}

// Sharing file_ keeps the tree alive for as long as any place in it is held, which value_ depends
// on. The path grows with each step, as in "list.plist > key > Final_ans > 0".
ActivityData::ActivityData(const ActivityData& parent, const Value& value, std::string_view step)
    : file_(parent.file_), value_(&value), path_(fmt::format("{} > {}", parent.path_, step)) {
    require(!value.isNull(), "is missing");
}

ActivityData ActivityData::operator[](std::string_view member) const {
    return {*this, (*value_)[member], member};
}

ActivityData ActivityData::operator[](std::size_t index) const {
    return {*this, (*value_)[index], std::to_string(index)};
}

const Value& ActivityData::plain() const {
    require(!value_->isArray() && !value_->isDictionary(), "is no text or number");
    return *value_;
}

std::string ActivityData::text() const {
    return plain().asText();
}

// Every number in a list is a place, a size, a scale, a count, a tag or a colour: none lies beyond ten
// frames. A larger one, or one that is not finite, would put pictures nowhere.
double ActivityData::number() const {
    constexpr double farthest = 10 * frame::width;
    const Value& value = plain();
    // Text that is not exactly a number becomes NaN, which the finite check below then refuses.
    const double number = value.isText() ? exactNumber(value.asText()).value_or(NAN) : value.asDouble();
    require(std::isfinite(number) && std::abs(number) <= farthest,
            fmt::format("is no number from -{0} to {0}", farthest));
    return number;
}

int ActivityData::integer() const {
    // Called only for its checks; the result is dropped and the value converted anew.
    number();
    return plain().asInt();
}

float ActivityData::real() const {
    return static_cast<float>(number());
}

bool ActivityData::flag() const {
    return plain().asBool();
}

int ActivityData::integerWithin(int lowest, int highest) const {
    const int value = integer();
    // Both limits are themselves allowed.
    require(lowest <= value && value <= highest, fmt::format("is not from {} to {}", lowest, highest));
    return value;
}

float ActivityData::visibleScale(float smallest, float largest) const {
    const float scale = real();
    require(scale >= smallest && scale <= largest,
            fmt::format("is no scale from {} to {}", smallest, largest));
    return scale;
}

float ActivityData::visibleSize() const {
    const float size = real();
    require(size >= visibleAtLeast && size <= visibleAtMost,
            fmt::format("is no size from {} to {}", visibleAtLeast, visibleAtMost));
    return size;
}

std::string ActivityData::touchablePicture() const {
    require(canBeLoaded(text()), "names no picture that can be loaded");
    return text();
}

std::vector<ActivityData> ActivityData::items() const {
    require(value_->isArray(), "is no array");
    std::vector<ActivityData> all;
    // Goes through operator[], so a null element is refused and each element carries its index in
    // its path.
    for (std::size_t index = 0; index < size(); ++index) all.push_back((*this)[index]);
    return all;
}

std::vector<std::string> ActivityData::memberNames() const {
    require(value_->isDictionary(), "is no dictionary");
    std::vector<std::string> names;
    for (const Member& member : value_->members()) names.push_back(member.key);
    return names;
}

Vec2 touchableScale(const ActivityData& data, std::string_view x, std::string_view y,
                    const std::string& picture) {
    const Size size = Sprite(picture).size();
    const Vec2 largest = largestScales(size);
    // One lower limit serves both directions, taken from the larger side: a picture of 100 by 50
    // may go down to 0.12 either way. The upper limits differ, as each side has its own room in
    // the frame.
    const float smallest = smallestScale(size);
    return {data[x].visibleScale(smallest, largest.x), data[y].visibleScale(smallest, largest.y)};
}

float touchableScale(const ActivityData& scale, const std::string& picture) {
    const Size size = Sprite(picture).size();
    const Vec2 largest = largestScales(size);
    // A single scale has to fit both ways, so the tighter of the two limits holds.
    return scale.visibleScale(smallestScale(size), std::min(largest.x, largest.y));
}

float smallestVisibleScale(const std::string& picture) {
    return smallestScale(Sprite(picture).size());
}

Vec2 touchableWordScale(const ActivityData& data, std::string_view x, std::string_view y, float fontSize) {
    return {touchableWordScale(data[x], fontSize), touchableWordScale(data[y], fontSize)};
}

float touchableWordScale(const ActivityData& scale, float fontSize) {
    // Only the lower end is bounded, since the word's width is not known here. A font of 48 allows
    // scales from 0.25 up.
    return scale.visibleScale(smallestScale(fontSize), std::numeric_limits<float>::max());
}

// Returns the very reference it was given, so the caller's string must outlive the result. Only
// too large a scale is refused here, not too small a one.
const std::string& touchablePicture(const std::string& file, float scale) {
    if (!canBeLoaded(file)) throw WorksheetUnavailable(fmt::format("{} cannot be loaded", file));
    const Vec2 largest = largestScales(Sprite(file).size());
    if (scale > std::min(largest.x, largest.y)) {
        throw WorksheetUnavailable(fmt::format("{} at scale {} is larger than the frame", file, scale));
    }
    return file;
}

void ActivityData::require(bool sound, std::string_view otherwise) const {
    // `otherwise` continues a sentence that starts with the path, so it should begin with a verb,
    // like "is missing".
    if (!sound) throw WorksheetUnavailable(fmt::format("{} {}", path_, otherwise));
}

}  // namespace zuvo
