/*
 * Implements the tree that the JSON and property list code share. A `Dictionary` holds its members
 * in a vector, in the order they were added, and gains an index from key to place once it is large
 * enough. A `Value` holds one alternative of a variant; its readers convert between scalar types,
 * and its lookups give shared empty objects instead of failing, so chains such as
 * `value["a"]["b"]` work on absent members.
 */
#include "engine/storage/value.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/storage/numbers.h"

namespace zuvo {

Dictionary::Dictionary(std::initializer_list<Member> members) {
    for (const auto& [key, value] : members) set(key, value);
}

const Value* Dictionary::find(std::string_view key) const {
    const auto place = placeOf(key);
    return place < size() ? &members_[place].value : nullptr;
}

Value& Dictionary::set(std::string key, Value value) {
    const auto place = placeOf(key);
    // Replacing keeps the member's place. The returned reference lasts only until a member is
    // added or erased, since the vector may move its contents.
    if (place < size()) return members_[place].value = std::move(value);
    members_.push_back({std::move(key), std::move(value)});
    extendIndex();
    return members_.back().value;
}

void Dictionary::erase(std::string_view key) {
    const auto place = placeOf(key);
    if (place == size()) return;
    members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(place));
    // Later members have moved down one place, so the index is rebuilt whole. With fewer than 16
    // left it stays empty, and `placeOf` searches the vector.
    index_.clear();
    extendIndex();
}

std::size_t Dictionary::size() const {
    return members_.size();
}

bool Dictionary::empty() const {
    return members_.empty();
}

std::vector<Member>::const_iterator Dictionary::begin() const {
    return members_.begin();
}

std::vector<Member>::const_iterator Dictionary::end() const {
    return members_.end();
}

bool Dictionary::operator==(const Dictionary& other) const {
    return members_ == other.members_;
}

// `size()` for an absent key.
std::size_t Dictionary::placeOf(std::string_view key) const {
    if (index_.empty()) return std::ranges::find(members_, key, &Member::key) - members_.begin();
    const auto entry = index_.find(key);
    return entry == index_.end() ? size() : entry->second;
}

void Dictionary::extendIndex() {
    constexpr std::size_t worthAnIndex = 16;
    if (size() < worthAnIndex) return;
    // Keys are unique, so the size of the index is also the first place not yet in it. The 16th
    // member brings in places 0 to 15 at once, and each later one adds a single entry.
    for (auto place = index_.size(); place < size(); ++place) index_.emplace(members_[place].key, place);
}

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// Taken by value, so that a tree can be given one of its own branches.
Value& Value::operator=(Value other) noexcept {
    data_ = std::move(other.data_);
    return *this;
}

const Value& Value::null() {
    static const Value nothing;
    return nothing;
}

bool Value::asBool(bool fallback) const {
    if (const auto* text = std::get_if<std::string>(&data_)) {
        // Other texts count as true, even "no" or "False".
        return !text->empty() && *text != "0" && *text != "false";
    }
    return asDouble(fallback) != 0;
}

int Value::asInt(int fallback) const {
    // A text is read as an integer directly, so "1e3" gives 1, while `asDouble` would make it
    // 1000.
    if (const auto* text = std::get_if<std::string>(&data_)) return leadingInt(*text);
    return clampToInt(asDouble(fallback));
}

float Value::asFloat(float fallback) const {
    return clampToFloat(asDouble(fallback));
}

double Value::asDouble(double fallback) const {
    switch (type()) {
        case Type::boolean: return std::get<bool>(data_);
        case Type::integer: return static_cast<double>(std::get<std::int64_t>(data_));
        case Type::real: return std::get<double>(data_);
        // The fallback is for null, arrays and dictionaries; a text without a number, such as
        // "abc", gives 0 instead.
        case Type::text: return leadingDouble(std::get<std::string>(data_));
        default: return fallback;
    }
}

std::string Value::asText(std::string_view fallback) const {
    switch (type()) {
        case Type::boolean: return std::get<bool>(data_) ? "true" : "false";
        case Type::integer: return std::to_string(std::get<std::int64_t>(data_));
        // The shortest digits that read back as the same double, so 0.1 gives "0.1".
        case Type::real: return fmt::format("{}", std::get<double>(data_));
        case Type::text: return std::get<std::string>(data_);
        default: return std::string(fallback);
    }
}

const Array& Value::items() const {
    static const Array none;
    return isArray() ? std::get<Array>(data_) : none;
}

const Dictionary& Value::members() const {
    static const Dictionary none;
    return isDictionary() ? std::get<Dictionary>(data_) : none;
}

const Value& Value::operator[](std::string_view key) const {
    const auto* member = members().find(key);
    return member ? *member : null();
}

const Value& Value::operator[](std::size_t index) const {
    return index < items().size() ? items()[index] : null();
}

Value& Value::set(std::string key, Value value) {
    // A value of another type is discarded and becomes an empty dictionary; `append` does the same
    // with an array.
    if (!isDictionary()) data_.emplace<Dictionary>();
    return std::get<Dictionary>(data_).set(std::move(key), std::move(value));
}

Value& Value::append(Value value) {
    if (!isArray()) data_.emplace<Array>();
    return std::get<Array>(data_).emplace_back(std::move(value));
}

void Value::erase(std::string_view key) {
    if (isDictionary()) std::get<Dictionary>(data_).erase(key);
}

bool Value::operator==(const Value& other) const {
    // The type counts too: integer 1 differs from real 1.0. Dictionaries are equal only with their
    // members in the same order.
    return data_ == other.data_;
}

}  // namespace zuvo
