// Data lists as a failing disk, a broken download or a careless editor leaves them. For one worksheet of
// every class, each list of the sample content that holds its keys is cut short, has the keys' entries
// replaced by a text, every value turned into one of another kind, every number moved far out of range,
// and every size, scale and font size made 0, too small to see, not a number, negative or a word. The
// worksheet must then be refused with the "not available" note and the child led back to the menus, or, where
// the class does not read what was damaged, still play to its stars: never a crash. Arguments narrow it down
// to classes.
#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dispatch/worksheet_table.h"
#include "end_to_end/trials.h"
#include "engine/storage/property_list.h"
#include "engine/storage/temporary_folder.h"
#include "engine/ui/message_box.h"
#include "support/harness/demo_pupil.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

namespace fs = std::filesystem;

const Message refusal{"This worksheet is not available.", "Note"};

std::string bytesOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

struct SampleList {
    std::string name;
    std::string bytes;
    Value root;
};

// The sample content's lists, read once.
const std::vector<SampleList>& sampleLists() {
    static const std::vector<SampleList> lists = [] {
        std::vector<SampleList> found;
        for (const fs::directory_entry& file : fs::directory_iterator(CONTENT_DIR)) {
            if (file.path().extension() != ".plist") continue;
            std::string bytes = bytesOf(file.path());
            if (auto root = parsePropertyList(bytes); root && root->isDictionary()) {
                found.push_back({file.path().filename().string(), std::move(bytes), std::move(*root)});
            }
        }
        return found;
    }();
    return lists;
}

// The members of a list that these arguments name: lists of numbered entries are keyed by the number.
std::vector<std::string> keysOf(const Arguments& arguments) {
    std::vector<std::string> keys;
    for (const Argument& argument : arguments) {
        if (const auto* number = std::get_if<int>(&argument)) keys.push_back(std::to_string(*number));
        if (const auto* key = std::get_if<ActivityKey>(&argument)) keys.push_back(*key);
        if (const auto* list = std::get_if<ActivityKeyList>(&argument))
            keys.insert(keys.end(), list->begin(), list->end());
    }
    return keys;
}

// Every value below `value` changed by `change`, which sees only flags, numbers and texts.
Value everyLeaf(const Value& value, const std::function<Value(const Value&)>& change) {
    if (value.isArray()) {
        Array items;
        for (const Value& item : value.items()) items.push_back(everyLeaf(item, change));
        return items;
    }
    if (value.isDictionary()) {
        Dictionary members;
        for (const Member& member : value.members()) members.set(member.key, everyLeaf(member.value, change));
        return members;
    }
    return change(value);
}

// Whether a member's name says that it sizes something: "ScaleX", "Scale_Y", "scale_1", "Font_Size",
// "ImageSize".
bool namesASize(std::string_view name) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("scale") != std::string::npos || lower.find("size") != std::string::npos;
}

// Every flag, number or text below `value` that a sizing member holds, changed to `size`.
Value everySize(const Value& value, const Value& size, bool sizing = false) {
    if (value.isArray()) {
        Array items;
        for (const Value& item : value.items()) items.push_back(everySize(item, size, sizing));
        return items;
    }
    if (value.isDictionary()) {
        Dictionary members;
        for (const Member& member : value.members())
            members.set(member.key, everySize(member.value, size, sizing || namesASize(member.key)));
        return members;
    }
    return sizing ? size : value;
}

struct Damage {
    std::string name;
    std::function<Value(const Value& entry)> change;  // of each key's entry
};

const std::vector<Damage>& damages() {
    static const std::vector<Damage> all = [] {
        std::vector<Damage> found{
            {"its entry a text", [](const Value&) { return Value("damaged"); }},
            {"every value of another kind",
             [](const Value& entry) {
                 return everyLeaf(entry, [](const Value& leaf) {
                     return leaf.isText() ? Value(Array{}) : Value(Dictionary{});
                 });
             }},
            {"every number far out of range",
             [](const Value& entry) {
                 return everyLeaf(
                     entry, [](const Value& leaf) { return leaf.isNumber() ? Value(-2'000'000'000) : leaf; });
             }},
        };
        for (const Value& size : {Value(0), Value(1e-9), Value(std::nan("")), Value(-4), Value("large")}) {
            found.push_back({fmt::format("every size {}", size.asText()),
                             [size](const Value& entry) { return everySize(entry, size); }});
        }
        return found;
    }();
    return all;
}

enum class Outcome { refused, played };

// Opens the worksheet with this one list in place of the sample's.
Outcome openWith(int worksheet, const std::string& activity, const std::string& list,
                 const std::string& bytes, const std::string& damage) {
    const TemporaryFolder assets;
    std::ofstream(assets.path() / list, std::ios::binary) << bytes;
    Harness app({.assets = {assets.path()}, .seed = static_cast<std::uint32_t>(worksheet)});
    enrolDemoPupil();
    app.open(worksheet);
    const std::string what = fmt::format("with {} {}", list, damage);
    if (shownMessage() == refusal) {
        dismissMessage();
        app.wait(2);
        check(!players().contains(app.scene()) && !shownMessage(), "the child is not led back " + what);
        return Outcome::refused;
    }
    check(app.scene() == activity, fmt::format("it opens {} {}", app.scene(), what));
    check(playToStars(app), "it does not end " + what);
    return Outcome::played;
}

Verdict tryEveryDamage(int worksheet, const std::string& activity, const std::vector<std::string>& keys) {
    for (const SampleList& list : sampleLists()) {
        if (std::ranges::none_of(keys, [&](const std::string& key) { return list.root.contains(key); }))
            continue;
        // A list that the class reads is refused when cut short; the others only must not trouble it.
        const std::string cut = list.bytes.substr(0, list.bytes.size() / 2);
        if (openWith(worksheet, activity, list.name, cut, "cut short") == Outcome::played) continue;
        for (const Damage& damage : damages()) {
            Value root = list.root;
            for (const std::string& key : keys) {
                if (root.contains(key)) root.set(key, damage.change(root[key]));
            }
            openWith(worksheet, activity, list.name, formatPropertyList(root), damage.name);
        }
    }
    return Verdict::passed;
}

int tryAll(const std::set<std::string>& only) {
    std::vector<Trial> trials;
    for (const auto& [activity, numbers] : worksheetsWithContentByClass()) {
        if (!only.empty() && !only.contains(activity)) continue;
        for (const int number : numbers) {
            // Whichever outcome of a draw comes, its keys are damaged.
            std::vector<std::string> keys;
            for (const Arguments& outcome : WorksheetTable::find(number)->outcomes) {
                std::ranges::copy(keysOf(outcome), std::back_inserter(keys));
            }
            if (keys.empty()) continue;
            trials.push_back({fmt::format("worksheet {} ({})", number, activity),
                              [number, activity, keys] { return tryEveryDamage(number, activity, keys); }});
            break;
        }
    }
    sampleLists();
    return summarise("damaged_lists", runTrials(trials));
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    return zuvo::tryAll({argv + 1, argv + argc});
}
