/*
 * Launches the app on a recording host and drives it one frame at a time. Waits, drags and
 * openings go through step(), which lets network requests finish, moves the director on and counts
 * the frame, and that count is the clock. Touches go straight to the input, with some state kept
 * for a lift that is held back. The queries read the running scene's nodes or the sounds collected
 * so far.
 */
#include "support/harness/harness.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "app/hud/level_completed.h"
#include "app/hud/star_count.h"
#include "app/navigation.h"
#include "app/server/settings.h"
#include "app/shared_state/preference_keys.h"
#include "app/shared_state/shared_state.h"
#include "dispatch/activities.h"
#include "dispatch/form.h"
#include "dispatch/replace_level_screen.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/net/net.h"
#include "engine/storage/files.h"
#include "navigation/screen_navigator.h"

namespace zuvo {

Harness::Harness(HarnessSettings given) : settings(std::move(given)) {
    // Stored in the settings, so that a relaunch finds the same folder and the data in it.
    if (settings.data.empty()) settings.data = temporaryData_.path();
    launch();
}

Harness::~Harness() = default;

void Harness::launch() {
    std::vector<std::filesystem::path> assets = settings.assets;
    // Last in the list, so the caller's folders are searched first.
    assets.emplace_back(CONTENT_DIR);
    auto device = std::make_unique<RecordingHost>();
    device->version = settings.version;
    // The host, the server address and the seed are in place before the app starts, since the
    // launch may already use them.
    setHost(std::move(device));
    ServerBaseUrl = settings.server;
    rng::seed(settings.seed);

    runtime_.emplace(Runtime::Settings{assets, settings.data, settings.sound});
    app_.emplace(screenNavigator()).launch();
    // Brings up the first scene without moving the clock; this step is not counted as a frame.
    director::step(0);
}

void Harness::relaunch() {
    // The app goes before the runtime that it runs on. The frame count is kept, so now() runs on
    // across a relaunch, while launch() sets a new host whose records start empty.
    app_.reset();
    runtime_.reset();
    timesPlayed_.clear();
    launch();
}

void Harness::signIn() {
    // The class name stays empty here, so until somebody signs in, every opening sets the user,
    // the boy and a full hour again.
    if (preferences::getText(pref::classname_data).empty()) {
        preferences::setText(pref::UserId, "1");
        preferences::setText(pref::Selected_Character, "Boy");
        setTimeLeft(3600);
    }
    files::forgetMissing();
    // Takes in the sounds heard so far before the counts are cleared, so they do not count for the
    // new worksheet but can still be taken by takeSounds().
    hear();
    timesPlayed_.clear();
}

void Harness::open(const std::vector<int>& worksheets) {
    signIn();
    subtopicWorksheets = worksheets;
    // An empty list throws here, after it has already become the chosen subtopic.
    navigation::toDispatcher(worksheets.at(0));
    director::changeScene();
    // Kept beside the pointer because a new scene could be given the address of the destroyed
    // splash and would then look like the same one.
    const auto splash = director::runningScene()->lifetime();
    const Scene* const splashScene = director::runningScene();
    waitUntil([&] { return splash.expired() || director::runningScene() != splashScene; });
}

void Harness::openClass(const std::string& activity, const std::vector<std::string>& words) {
    Arguments typed;
    for (const std::string& word : words) {
        int number = 0;
        const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word has to be used up: "12" is a number, while "12a", or a number too large
        // for an int, stays a key.
        if (fault == std::errc{} && end == word.data() + word.size()) {
            typed.emplace_back(number);
        } else if (word == "true" || word == "false") {
            typed.emplace_back(word == "true");
        } else {
            typed.emplace_back(word);
        }
    }
    signIn();
    subtopicWorksheets.clear();
    lastDispatched_ = 0;
    // The captures are copies, so the function does not depend on this call's variables. It tries
    // the typed arguments first; if the class refuses them, the words as they were typed become a
    // single key list.
    navigation::toActivity([activity, typed, words] {
        try {
            return createActivity(activity, typed);
        } catch (const ArgumentsDoNotFit&) {
            return createActivity(activity, {ActivityKeyList(words.begin(), words.end())});
        }
    });
    director::changeScene();
}

void Harness::step() {
    // Replies arrive before the frame, so the result does not depend on how fast the network is.
    net::waitUntilIdle();
    director::step(frame::interval);
    ++frames_;
    const Scene* running = director::runningScene();
    // The splash is gone soon after it hands over, so its number is noted while it runs, for
    // worksheet() to give later.
    if (const auto* splash = running ? dynamic_cast<const ReplaceLevelScreen*>(&running->screen()) : nullptr)
        lastDispatched_ = splash->number();
    if (afterEachFrame) afterEachFrame();
}

void Harness::wait(Seconds duration) {
    for (long left = std::lround(duration / frame::interval); left > 0; --left) step();
}

bool Harness::waitUntil(const std::function<bool()>& done, Seconds limit) {
    // The condition is tested before the limit and before any step, so one that already holds
    // takes no time.
    for (const Seconds end = now() + limit; !done(); step()) {
        if (now() >= end) return false;
    }
    return true;
}

bool Harness::waitForScene(std::string_view name, Seconds limit) {
    return waitUntil([&] { return scene() == name; }, limit);
}

void Harness::tap(Vec2 point) {
    // The held-back finger is still down, and a second touch would disturb it.
    if (withheldLift_) return;
    if (beforeEachTouch) beforeEachTouch(point);
    input::fingerDown(point);
    lift(point);
}

void Harness::drag(Vec2 from, Vec2 to, float stride) {
    if (withheldLift_) return;
    if (beforeEachTouch) beforeEachTouch(from);
    input::fingerDown(from);
    slide(from, to, stride);
    lift(to);
}

void Harness::lift(Vec2 point) {
    if (withheldLift_) return;
    // A tap that did not slide leaves the request to withhold standing, because the second
    // exchange is reached only after a slide. The lift that ends the next drag then uses it up.
    if (std::exchange(slid_, false) && std::exchange(withholding_, false)) {
        withheldLift_ = point;
    } else {
        input::fingerUp(point);
    }
}

void Harness::slide(Vec2 from, Vec2 to, float stride) {
    if (withheldLift_) return;
    // From x = 100 to 900 with a stride of 40 this makes 20 moves, one a frame, the last of them
    // on the end point. A drag of no length makes none and ends like a tap.
    const int moves = static_cast<int>(std::ceil((to - from).length() / stride));
    for (int move = 1; move <= moves; ++move) {
        slid_ = true;
        input::fingerMoved(from + (to - from) * move / moves);
        step();
    }
}

void Harness::sendToBackground() {
    // The member hides the free function of the same name, so the namespace has to be spelled out.
    zuvo::sendToBackground(*app_);
}

void Harness::bringToForeground() {
    app_->enterForeground();
}

std::string Harness::scene() const {
    return director::runningScene()->screenName();
}

int Harness::worksheet() const {
    // The requested scene comes first, so a splash counts as soon as it is asked for, before it
    // runs.
    for (const Scene* scene : {director::requestedScene(), director::runningScene()}) {
        if (const auto* splash = scene ? dynamic_cast<const ReplaceLevelScreen*>(&scene->screen()) : nullptr)
            return splash->number();
    }
    return lastDispatched_;
}

int Harness::stars() const {
    const auto starScreens = nodes<LevelCompleted>();
    return starScreens.empty() ? 0 : starScreens.front()->stars();
}

int Harness::errors() const {
    const auto huds = nodes<StarCount>();
    return huds.empty() ? 0 : huds.front()->errors();
}

std::vector<Node*> Harness::shown(std::string_view name) const {
    std::vector<Node*> found = director::runningScene()->subtree();
    std::erase_if(found, [&](const Node* node) { return node->name() != name || !node->shown(); });
    return found;
}

Node& Harness::node(std::string_view name) const {
    const std::vector<Node*> found = shown(name);
    if (found.empty()) throw std::runtime_error(scene() + " does not show \"" + std::string(name) + '"');
    // The nodes are in drawing order, so the last one lies on top.
    return *found.back();
}

void Harness::hear() {
    // Taking the sounds empties the recorder, so both the count and the untaken list have to be
    // fed here. Counting comes first, since the move leaves the string without its name.
    for (std::string& sound : audio::takePlayed()) {
        ++timesPlayed_[sound];
        untakenSounds_.push_back(std::move(sound));
    }
}

int Harness::timesPlayed(const std::string& sound) {
    // Brings the counts up to date first; a sound that was never heard gives 0.
    hear();
    return timesPlayed_[sound];
}

std::vector<std::string> Harness::takeSounds() {
    hear();
    return std::exchange(untakenSounds_, {});
}

}  // namespace zuvo
