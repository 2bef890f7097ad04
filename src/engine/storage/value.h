// The tree that a property list or a JSON text is read into. Reading never fails: an absent member is
// null, and null reads as false, 0, "" or empty, so `list["Eyes"]["Answer"].asInt()` needs no checks.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zuvo {

class Value;
struct Member;

using Array = std::vector<Value>;

// Members in the order in which they were first set, found by their exact key in logarithmic time.
class Dictionary {
public:
    Dictionary() = default;
    Dictionary(std::initializer_list<Member> members);

    const Value* find(std::string_view key) const;
    Value& set(std::string key, Value value);
    void erase(std::string_view key);

    std::size_t size() const;
    bool empty() const;
    std::vector<Member>::const_iterator begin() const;
    std::vector<Member>::const_iterator end() const;

    bool operator==(const Dictionary& other) const;

private:
    std::size_t placeOf(std::string_view key) const;
    void extendIndex();

    std::vector<Member> members_;
    std::map<std::string, std::size_t, std::less<>> index_;  // empty while a plain search is faster
};

class Value {
public:
    enum class Type { null, boolean, integer, real, text, array, dictionary };

    // What the readers refuse to build: a tree deeper or larger than this, or one from a longer text.
    static constexpr int maxDepth = 64;
    static constexpr std::size_t maxValues = 1'000'000;
    static constexpr std::size_t maxTextSize = 32 << 20;

    Value() = default;
    Value(bool flag) : data_(flag) {}
    Value(std::integral auto number) : data_(static_cast<std::int64_t>(number)) {}
    Value(double number) : data_(number) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(Array items) : data_(std::move(items)) {}
    Value(Dictionary members) : data_(std::move(members)) {}

    // Out of line: inlined, they slow every user's build and draw false warnings from GCC 12.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    // The one null that absent members and items refer to.
    static const Value& null();

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::null; }
    bool isBool() const { return type() == Type::boolean; }
    bool isNumber() const { return type() == Type::integer || type() == Type::real; }
    bool isText() const { return type() == Type::text; }
    bool isArray() const { return type() == Type::array; }
    bool isDictionary() const { return type() == Type::dictionary; }

    // Flags, numbers and texts convert into each other (see numbers.h); all else gives the fallback.
    // A text is true unless it is "", "0" or "false".
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asText(std::string_view fallback = "") const;

    // Empty for a value of another type.
    const Array& items() const;
    const Dictionary& members() const;
    std::size_t size() const { return items().size() + members().size(); }

    bool contains(std::string_view key) const { return members().find(key) != nullptr; }
    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;

    // These first turn a value of another type into an empty dictionary or array.
    Value& set(std::string key, Value value);
    Value& append(Value value);
    void erase(std::string_view key);

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Dictionary> data_;
};

struct Member {
    std::string key;
    Value value;

    bool operator==(const Member& other) const = default;
};

}  // namespace zuvo
