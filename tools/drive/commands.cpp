/*
 * Turns one line of text into calls on the running app and replies with one line of JSON. The line
 * is split at its first space into a command and its argument text, and a dispatcher picks the
 * handler. Three queries return JSON of their own; every other command acts first and then reports
 * the app's state. Handlers signal bad arguments or failure by throwing, and the outermost
 * function turns that into an object with a single "error" key, so one failed command does not end
 * the session.
 */
#include "commands.h"

#include <fmt/ranges.h>

#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "app/shared_state/preference_keys.h"
#include "app/shared_state/shared_state.h"
#include "dispatch/worksheet_table.h"
#include "engine/input/input.h"
#include "engine/render/snapshot.h"
#include "engine/storage/files.h"
#include "engine/ui/message_box.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

using Json = nlohmann::ordered_json;

// The words of `text` as numbers: at least `fewest` and at most `most`.
template <class T>
std::vector<T> numbers(const std::string& text, std::size_t fewest, std::size_t most) {
    // Each word must be used up to its last character, so for `int` both "12x" and "1.5" are
    // refused. The count is checked only after every word has parsed.
    std::vector<T> found;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        std::istringstream digits(word);
        if (!(digits >> found.emplace_back()) || !digits.eof())
            throw std::invalid_argument("not a number: " + word);
    }
    if (found.size() < fewest || found.size() > most)
        throw std::invalid_argument("wrong number of arguments");
    return found;
}

Vec2 point(const std::string& text) {
    const auto coordinates = numbers<float>(text, 2, 2);
    return {coordinates[0], coordinates[1]};
}

Seconds duration(const std::string& text) {
    // Exactly one number, from 0 to 1e6 inclusive; "-1" and "1 2" both throw before any waiting
    // starts.
    const Seconds seconds = numbers<Seconds>(text, 1, 1).front();
    if (seconds < 0 || seconds > 1e6) throw std::invalid_argument("not a time to wait: " + text);
    return seconds;
}

Json state(const Harness& app) {
    const auto message = shownMessage();
    // The reply to every command that acts. "message" is null when no box is shown, so the key is
    // present either way.
    return {{"scene", app.scene()},
            {"worksheet", app.worksheet()},
            {"errors", app.errors()},
            {"stars", app.stars()},
            {"input", input::enabled()},
            {"timeLeft", playSecondsLeft},
            {"message", message ? Json{{"title", message->title}, {"text", message->text}} : Json{}},
            {"missing", files::missing()}};
}

void openClass(Harness& app, const std::string& text) {
    std::istringstream words(text);
    std::string activity;
    if (!(words >> activity)) throw std::invalid_argument("open-class takes a class's name, then its keys");
    // Words after the first become the keys; with none, the list is empty and the class is still
    // opened.
    const std::vector<std::string> keys{std::istream_iterator<std::string>(words), {}};
    app.openClass(activity, keys);
}

Json nodes(const Harness& app) {
    Json list = Json::array();
    for (const Node* node : app.nodes()) {
        // A node's position is relative to its parent, so the parent converts it to frame
        // coordinates; a node without a parent has its position reported as it stands.
        const Vec2 place = node->parent() ? node->parent()->toFrame(node->position()) : node->position();
        const Rect box = node->frameBox();
        list.push_back({{"name", node->name()},
                        {"x", place.x},
                        {"y", place.y},
                        {"box", {box.left(), box.bottom(), box.right(), box.top()}},
                        {"shown", node->shown()},
                        {"opacity", node->opacity()},
                        {"tag", node->tag()}});
    }
    return list;
}

Json table() {
    Json rows = Json::array();
    for (const WorksheetEntry& entry : WorksheetTable::entries()) {
        // Starting from explicit arrays makes an entry without outcomes, or an outcome without
        // arguments, come out as [] and not null.
        Json outcomes = Json::array();
        for (const Arguments& arguments : entry.outcomes) {
            Json& outcome = outcomes.emplace_back(Json::array());
            for (const Argument& argument : arguments) {
                // An argument is a variant; visiting it writes the value with its own JSON type.
                std::visit([&](const auto& value) { outcome.push_back(Json(value)); }, argument);
            }
        }
        rows.push_back({{"number", entry.number},
                        {"activity", entry.activity},
                        {"fade", entry.fade},
                        {"outcomes", outcomes}});
    }
    return rows;
}

// In the text, \b is the backspace key, \t Tab, \T Shift+Tab, \n Enter and \\ a backslash; all else is typed
// as it stands.
void type(const std::string& text) {
    // Plain characters gather here and go to the input as one text. `press` sends what has
    // gathered before its key, which keeps the order: ab\nc gives the text "ab", Enter, then the
    // text "c".
    std::string run;
    const auto press = [&](const std::function<void()>& key) {
        if (!run.empty()) input::text(std::exchange(run, {}));
        key();
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        switch (text[at] == '\\' && at + 1 < text.size() ? text[at + 1] : '\0') {
            case '\\': run += '\\'; break;
            case 'b': press(input::backspace); break;
            case 't': press([] { input::tab(); }); break;
            case 'T': press([] { input::tab(true); }); break;
            case 'n': press(input::enter); break;
            // An unknown escape or a lone backslash at the end is typed literally. `continue`
            // skips the extra step below, so the character after the backslash is read in its own
            // turn.
            default: run += text[at]; continue;
        }
        ++at;
    }
    if (!run.empty()) input::text(run);
}

// The numbers, and after them the subtopic's name as the certificate gives it: "TOPIC - SUBTOPIC", or the
// subtopic alone. Without a name the subtopic is called after its worksheets.
void open(Harness& app, const std::string& text) {
    std::istringstream words(text);
    std::vector<int> worksheets;
    std::string word;
    while (words >> word && word.find_first_not_of("0123456789") == std::string::npos) {
        worksheets.push_back(std::stoi(word));
        // Without this, a line ending in a number would leave that number in `word`, and it would
        // become the name.
        word.clear();
    }
    if (worksheets.empty()) throw std::invalid_argument("no worksheet to open");
    std::string name;
    std::getline(words, name);
    // The loop has already taken the name's first word, so it is put back in front. "3 4 Shapes -
    // Circles" opens worksheets 3 and 4 with topic "Shapes" and subtopic "Circles". A name cannot
    // begin with an all-digit word, which would count as a worksheet.
    name = word + name;
    if (name.empty()) name = fmt::format("Worksheets - {}", fmt::join(worksheets, ", "));
    // Only the first " - " splits, so later ones stay in the subtopic.
    const std::size_t dash = name.find(" - ");
    preferences::setText(pref::SelectedTopic, dash == std::string::npos ? "" : name.substr(0, dash));
    preferences::setText(pref::SelectedSubtopic, dash == std::string::npos ? name : name.substr(dash + 3));
    app.open(worksheets);
}

void shot(const std::string& file) {
    // A relative path is resolved against the current directory.
    if (file.empty() || !snapshot().savePng(std::filesystem::absolute(file))) {
        throw std::runtime_error("cannot write the picture \"" + file + '"');
    }
}

void play(Harness& app, const std::string& text) {
    // The argument is optional and stands for the number of mistakes, 0 if left out.
    const auto mistakes = numbers<int>(text, 0, 1);
    if (!playToStars(app, mistakes.empty() ? 0 : mistakes.front()))
        throw std::runtime_error("no star screen came");
}

void move(Harness& app, const std::string& kind) {
    if (kind != "right" && kind != "wrong") throw std::invalid_argument("an answer is right or wrong");
    if (!players().contains(app.scene())) throw std::runtime_error(app.scene() + " has no player");
    players().at(app.scene()).move(app, kind == "right" ? Answer::right : Answer::wrong);
}

Json carryOut(Harness& app, const std::string& command, const std::string& rest) {
    if (command == "nodes") return nodes(app);
    if (command == "sounds") return app.takeSounds();
    if (command == "table") return table();

    // The lambdas hold references to this call's parameters, so the map must not outlive the call.
    const std::map<std::string, std::function<void()>> actions{
        {"open", [&] { open(app, rest); }},
        {"open-class", [&] { openClass(app, rest); }},
        {"wait", [&] { app.wait(duration(rest)); }},
        {"down", [&] { input::fingerDown(point(rest)); }},
        {"move", [&] { input::fingerMoved(point(rest)); }},
        {"up", [&] { input::fingerUp(point(rest)); }},
        {"tap", [&] { app.tap(point(rest)); }},
        {"type", [&] { type(rest); }},
        {"minimise", [&] { app.sendToBackground(); }},
        {"restore", [&] { app.bringToForeground(); }},
        {"back", input::back},
        {"dismiss", dismissMessage},
        {"shot", [&] { shot(rest); }},
        {"play", [&] { play(app, rest); }},
        {"answer", [&] { move(app, rest); }},
    };
    if (!actions.contains(command)) throw std::invalid_argument("unknown command \"" + command + '"');
    actions.at(command)();
    return state(app);
}

}  // namespace

std::string answer(Harness& app, const std::string& line) {
    const std::string text = line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
    const std::size_t space = text.find(' ');
    Json reply;
    try {
        // With no space, `substr(0, npos)` takes the whole line as the command. "tap 10 20" gives
        // "tap" and "10 20".
        reply =
            carryOut(app, text.substr(0, space), space == std::string::npos ? "" : text.substr(space + 1));
    } catch (const std::exception& fault) {
        reply = {{"error", fault.what()}};
    }
    // Indent -1 keeps the reply on one line. Invalid UTF-8 is replaced because the default handler
    // would throw here, outside the `try`.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zuvo
