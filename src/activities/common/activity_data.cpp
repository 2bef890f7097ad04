#include "activities/common/activity_data.h"

#include <fmt/core.h>

#include <cmath>

#include "app/worksheet_unavailable.h"
#include "engine/base/geometry.h"
#include "engine/render/sprite.h"
#include "engine/storage/property_list.h"

namespace zuvo {

ActivityData::ActivityData(const std::string& file)
    : file_(std::make_shared<const Value>(readPropertyList(file).value_or(Value{}))),
      value_(file_.get()),
      path_(file) {}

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
    const double number = plain().asDouble();
    require(std::isfinite(number) && std::abs(number) <= farthest,
            fmt::format("is no number from -{0} to {0}", farthest));
    return number;
}

int ActivityData::integer() const {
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
    require(lowest <= value && value <= highest, fmt::format("is not from {} to {}", lowest, highest));
    return value;
}

std::string ActivityData::touchablePicture() const {
    require(Sprite(text()).size() != Size{}, "names no picture that can be loaded");
    return text();
}

std::vector<ActivityData> ActivityData::items() const {
    require(value_->isArray(), "is no array");
    std::vector<ActivityData> all;
    for (std::size_t index = 0; index < size(); ++index) all.push_back((*this)[index]);
    return all;
}

std::vector<std::string> ActivityData::memberNames() const {
    require(value_->isDictionary(), "is no dictionary");
    std::vector<std::string> names;
    for (const Member& member : value_->members()) names.push_back(member.key);
    return names;
}

void ActivityData::require(bool sound, std::string_view otherwise) const {
    if (!sound) throw WorksheetUnavailable(fmt::format("{} {}", path_, otherwise));
}

}  // namespace zuvo
