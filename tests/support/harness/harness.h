// The whole app without a display: on a clock that the caller steps, with seeded random sources, and with
// sounds recorded in place of played. Tests and `drive` both stand on it. There is one at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/app_launcher.h"
#include "engine/host/host.h"
#include "engine/host/runtime.h"
#include "engine/scene/director.h"
#include "engine/storage/temporary_folder.h"

namespace zuvo {

// Notes what the app asks of the device.
struct RecordingHost : Host {
    std::string version = projectVersion();
    int quitQuestions = 0;
    std::vector<std::string> shared;
    std::vector<std::string> opened;

    std::string getVersion() override { return version; }
    void askWhetherToQuit() override { ++quitQuestions; }
    void shareImage(const std::string& fileName) override { shared.push_back(fileName); }
    void openUrl(const std::string& url) override { opened.push_back(url); }
};

struct HarnessSettings {
    std::vector<std::filesystem::path> assets;                // searched before the sample content
    std::filesystem::path data;                               // a new temporary folder, unless given
    std::string server = "http://127.0.0.1:1/pelvoni_kids/";  // nothing answers there
    std::uint32_t seed = 1;
    std::string version = projectVersion();
    audio::Output sound = audio::Output::record;
};

class Harness {
public:
    // Launches the app; the loading screen is then running.
    explicit Harness(HarnessSettings settings = {});
    ~Harness();

    // Ends the app and launches it again, on the same writable directory unless `settings` names another.
    void relaunch();
    HarnessSettings settings;

    // Makes these worksheets the chosen subtopic and opens the first, stopping on the frame on which the
    // splash hands over. Unless someone is signed in, user "1" plays, with the boy and an hour to play.
    void open(const std::vector<int>& worksheets);
    void open(int worksheet) { open(std::vector{worksheet}); }

    // The same for a class by its name, with these words as its arguments: a whole number is a number,
    // "true" and "false" a flag, anything else a key; a class that takes a key list takes them all as one.
    void openClass(const std::string& activity, const std::vector<std::string>& words);

    // ---- Time. While a request is under way the clock waits for its end.

    void wait(Seconds duration);
    bool waitUntil(const std::function<bool()>& done, Seconds limit = 60);
    bool waitForScene(std::string_view name, Seconds limit = 60);
    Seconds now() const { return static_cast<Seconds>(frames_) * frame::interval; }

    // Called after the step of each frame, where a window would draw it. Nothing is drawn otherwise.
    std::function<void()> afterEachFrame;

    // ---- Fingers and keys. Only `drag` takes time: one frame for each move of `stride` units.

    // Called just before the finger of a `tap` or a `drag` goes down, with its point.
    std::function<void(Vec2)> beforeEachTouch;

    void tap(Vec2 point);
    void tap(const Node& node) { tap(node.frameBox().centre()); }
    void tap(std::string_view name) { tap(node(name)); }
    void drag(Vec2 from, Vec2 to, float stride = 40);
    void slide(Vec2 from, Vec2 to, float stride);  // the moves of a drag, with the finger already down
    void lift(Vec2 point);                         // the end of a tap, a drag or a player's own touch
    // The next lift that ends a drag does not come: the finger stays down where it was, as when the window
    // loses it. Then `withheldLift` tells where, and taps and drags do nothing until the next
    // `withholdNextLift`.
    void withholdNextLift() { withholding_ = true, withheldLift_.reset(); }
    std::optional<Vec2> withheldLift() const { return withheldLift_; }
    void sendToBackground();
    void bringToForeground();

    // ---- What there is to see and hear

    std::string scene() const;
    int stars() const;   // 0 until the star screen shows
    int errors() const;  // of the running activity, as its HUD counts them; 0 without one
    // The worksheet, or the menu (negative), last handed to the dispatcher; 0 for a class opened without one.
    int worksheet() const;

    // The running screen; throws when it is of another class.
    template <class Screen = Layer>
    Screen& screen() const {
        return dynamic_cast<Screen&>(director::runningScene()->screen());
    }

    // The scene's nodes of one class, hidden ones too, in drawing order.
    template <class Kind = Node>
    std::vector<Kind*> nodes() const {
        std::vector<Kind*> found;
        for (Node* node : director::runningScene()->subtree()) {
            if (auto* match = dynamic_cast<Kind*>(node)) found.push_back(match);
        }
        return found;
    }

    std::vector<Node*> shown(std::string_view name) const;  // by picture file, text or skeleton file
    Node& node(std::string_view name) const;                // the topmost of those; throws when there is none

    int timesPlayed(const std::string& sound);  // since launch or the last `open`
    std::vector<std::string> takeSounds();      // since the last call

    RecordingHost& device() const { return static_cast<RecordingHost&>(host()); }

private:
    void launch();
    void step();
    void signIn();  // user "1", the boy, an hour to play, unless someone is signed in
    void hear();

    bool withholding_ = false;
    bool slid_ = false;  // since the last lift
    std::optional<Vec2> withheldLift_;
    TemporaryFolder temporaryData_;
    std::optional<Runtime> runtime_;
    std::optional<App_Launcher> app_;
    long frames_ = 0;
    int lastDispatched_ = 0;
    std::vector<std::string> untakenSounds_;
    std::map<std::string, int> timesPlayed_;
};

}  // namespace zuvo
