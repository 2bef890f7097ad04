/*
 * Turns JSON text into a `Value` tree without building the library's own document first. The
 * parser reports events to `TreeBuilder`, which keeps the unfinished containers on a stack and,
 * when one closes, adds it to the container below it or makes it the root. A false from a handler
 * ends the parse, and that is how the limits on depth and number of values take effect. The
 * lenient reader sits on top: `read` turns a failure into an empty object, and `text` and
 * `integer` look up through `member`.
 */
#include "engine/storage/json.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace zuvo {
namespace {

// Builds the tree straight from the parser's events; returning false stops the parser.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Value takeRoot() { return std::move(root_); }

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override {
        // A value above the signed range is capped instead of wrapping to a negative:
        // 18446744073709551615 becomes 9223372036854775807.
        return add(std::min<number_unsigned_t>(number, std::numeric_limits<std::int64_t>::max()));
    }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return open(Dictionary()); }
    bool key(string_t& name) override {
        open_.back().nextKey = std::move(name);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Array()); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

private:
    struct Container {
        Value value;
        std::string nextKey;
    };

    bool open(Value empty) {
        open_.push_back({std::move(empty)});
        return std::ssize(open_) <= Value::maxDepth;
    }

    bool close() {
        auto finished = std::move(open_.back().value);
        open_.pop_back();
        return add(std::move(finished));
    }

    bool add(Value value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (auto& [parent, key] = open_.back(); parent.isArray()) {
            parent.append(std::move(value));
        } else if (!parent.contains(key)) {
            parent.set(std::move(key), std::move(value));
        }
        // Containers count as well, at the moment they close, so `[1, 2]` counts as three values.
        return ++values_ <= Value::maxValues;
    }

    Value root_;
    std::vector<Container> open_;
    std::size_t values_ = 0;
};

char lowerCase(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

std::optional<Value> parseJson(std::string_view text) {
    TreeBuilder builder;
    // The size is checked before any parsing. `sax_parse` also refuses a text that goes on after
    // its root value.
    if (text.size() > Value::maxTextSize || !nlohmann::json::sax_parse(text, &builder)) return {};
    return builder.takeRoot();
}

namespace json {

Value read(std::string_view text) {
    if (auto value = parseJson(text)) return std::move(*value);
    log::warning("A text of {} bytes cannot be read as JSON", text.size());
    return Dictionary();
}

const Value& member(const Value& object, std::string_view name) {
    for (const auto& [key, value] : object.members()) {
        // The builder tells names apart by exact spelling, so `{"ID": 1, "id": 2}` keeps both
        // members; a search for "id" then gives 1, the earlier one.
        if (std::ranges::equal(key, name, {}, lowerCase, lowerCase)) return value;
    }
    return Value::null();
}

std::string text(const Value& object, std::string_view name, std::string_view fallback) {
    const auto& value = member(object, name);
    return value.isText() ? value.asText() : std::string(fallback);
}

int integer(const Value& object, std::string_view name, int fallback) {
    const auto& value = member(object, name);
    return value.isNumber() ? value.asInt() : fallback;
}

}  // namespace json
}  // namespace zuvo
