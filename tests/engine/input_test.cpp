/*
 * Feeds finger, key and text events to the input system and compares what the listeners heard with
 * an expected list. Probes stand in for buttons, lists and text fields: each writes its label and
 * the event into one shared log, so the order between nodes is tested along with the events. What
 * a probe claims on a press decides whether nodes below hear it and who gets the moves and the
 * lift. The rest concerns what cuts a touch short: cancelling, the input switch, removed nodes and
 * changed scenes.
 */
#include "engine/input/input.h"

#include <utility>

#include "support/engine_test.h"

namespace zuvo {
namespace {

using Events = std::vector<std::string>;

// Claims every touch on the frame's left half, and tells what it hears.
struct Probe final : Node, input::Typist {
    Probe(Events& events, std::string label, TouchClaim claim) : events(events), label(label), claim(claim) {}

    void tell(const std::string& event) { events.push_back(label + " " + event); }
    // The x is cut to a whole number, so 11.5 is logged as 11.
    void tell(const std::string& event, const Touch& touch) {
        tell(event + " " + std::to_string(static_cast<int>(touch.point.x)));
    }

    TouchClaim touchBegan(const Touch& touch) override {
        if (touch.point.x > frame::centre.x) return TouchClaim::none;
        tell("down", touch);
        // Runs after the press is logged and before the claim is returned, so a test can remove
        // nodes or take the touch over in the middle of delivery.
        if (onDown) onDown();
        return claim;
    }
    void touchMoved(const Touch& touch) override { tell("move", touch); }
    void touchEnded(const Touch& touch) override { tell("up", touch); }
    void touchForgotten() override { tell("forgets"); }
    bool watchesChildren() const override { return watches; }
    void typed(std::string_view text) override { tell(std::string(text)); }
    void erased() override { tell("erases"); }
    void keyboardGone() override { tell("lets go"); }

    Events& events;
    std::string label;
    TouchClaim claim;
    bool watches = false;
    std::function<void()> onDown;
};

class Input : public EngineTest {
protected:
    Probe& addProbe(Node& parent, const std::string& label, TouchClaim claim = TouchClaim::share) {
        return parent.add<Probe>(events_, label, claim);
    }

    // Hands over the log and leaves it empty, so that a second call gives only what came later.
    Events heard() { return std::exchange(events_, {}); }

private:
    Events events_;
};

TEST_F(Input, OneFingerAtATimeAndOnlyMovesOfMoreThanAUnit) {
    addProbe(layer(), "a");
    input::fingerDown({10, 0}, 1);
    input::fingerDown({90, 0}, 2);
    input::fingerMoved({95, 0}, 2);
    input::fingerUp({95, 0}, 2);
    // Measured from the last point reported: 10.5 and 11 are within one unit of 10, 11.5 is not;
    // 12 is within one unit of 11.5, and 20 is not.
    for (const double x : {10.5, 11.0, 11.5, 12.0, 20.0}) input::fingerMoved({x, 0}, 1);
    input::cancelTouch();
    input::fingerUp({30, 0}, 1);
    EXPECT_EQ(heard(), (Events{"a down 10", "a move 11", "a move 20", "a forgets"}));
}

TEST_F(Input, TheTopmostHearsFirstAndASwallowedTouchGoesNoFurther) {
    addProbe(layer(), "top").z(3);
    addProbe(layer(), "button", TouchClaim::swallow).z(2);
    addProbe(layer(), "below").z(1);
    // Highest of all and ready to swallow, but at scale zero it has no area to be touched.
    addProbe(layer().add<Node>().z(4).scale(0), "shrunk", TouchClaim::swallow);
    tap({1, 1});
    EXPECT_EQ(heard(), (Events{"top down 1", "button down 1", "top up 1", "button up 1"}));
}

TEST_F(Input, AScreensListenerSwallowsNothingAndCanBeSwitchedOff) {
    int touches = 0;
    addProbe(layer(), "below").z(-1);
    // The listener hears the first tap, and the probe beneath it hears it as well.
    layer().listen({.began = [&](const Touch&) { ++touches; }});
    tap({1, 1});
    layer().setListening(false);
    tap({2, 1});
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(heard(), (Events{"below down 1", "below up 1", "below down 2", "below up 2"}));
}

TEST_F(Input, ACancelledTouchIsNoLiftAndIsHeardOnlyByAListenerThatAsks) {
    addProbe(layer(), "below").z(-1);
    Layer& quiet = layer().add<Layer>();
    Events screen;
    const auto note = [&](const std::string& event) {
        return [&screen, event](const Touch& touch) {
            screen.push_back(event + " " + std::to_string(int(touch.point.x)));
        };
    };
    layer().listen({.ended = note("up"), .cancelled = note("cancel")});
    quiet.listen({.ended = note("quiet up")});
    input::fingerDown({1, 1});
    // The cancel reports the last known point, 30, and not the 1 where the finger went down.
    input::fingerMoved({30, 1});
    input::cancelTouch();
    input::fingerDown({2, 1});  // a lift that never came is a cancel too
    input::fingerDown({3, 1});
    input::fingerUp({4, 1});
    EXPECT_EQ(screen, (Events{"cancel 30", "cancel 2", "quiet up 4", "up 4"}));
    EXPECT_EQ(heard(), (Events{"below down 1", "below move 30", "below forgets", "below down 2",
                               "below forgets", "below down 3", "below up 4"}));
}

TEST_F(Input, AHandlerOutlivesBeingReplacedFromInside) {
    auto owned = std::make_shared<int>();
    const std::weak_ptr<int> watch = owned;
    bool alive = false;
    // The closure holds the only owner of the number. Replacing the listener from inside must not
    // destroy the running closure, or its captures would be gone on the next line; the weak
    // pointer tells.
    layer().listen({.began = [this, &watch, &alive, owned = std::move(owned)](const Touch&) {
        layer().listen({});
        alive = !watch.expired();
    }});
    tap({1, 1});
    EXPECT_TRUE(alive);
}

TEST_F(Input, ATouchIsForgottenWhenTheSwitchGoesOffAndBlocksNothingLater) {
    addProbe(layer(), "a");
    input::fingerDown({1, 1}, 1);
    input::setEnabled(false);
    tap({2, 1});
    input::setEnabled(true);
    // Finger 1 is still down from before the switch, but its touch was forgotten. Its move and its
    // late lift go unheard and do not keep the new tap from getting through.
    input::fingerMoved({50, 1}, 1);
    tap({3, 1});
    input::fingerUp({50, 1}, 1);
    EXPECT_EQ(heard(), (Events{"a down 1", "a forgets", "a down 3", "a up 3"}));
}

TEST_F(Input, AHandlerMayRemoveNodesOrChangeTheScene) {
    Probe& below = addProbe(layer(), "below");
    addProbe(layer(), "top").onDown = [&] {
        // The lower probe is removed while the press is on its way to it and must not be called.
        // The press also replaces the scene, so the rest of that touch reaches nobody, not even
        // the new probe under the finger.
        below.remove();
        director::replaceScene(makeScene<Layer>());
    };
    input::fingerDown({1, 1});
    wait(0.1);
    addProbe(layer(), "next");
    input::fingerMoved({9, 1});
    input::fingerUp({9, 1});
    tap({2, 1});
    EXPECT_EQ(heard(), (Events{"top down 1", "next down 2", "next up 2"}));
}

TEST_F(Input, AListTakesATouchOverFromItsButtonAndHearsItOnce) {
    Probe& list = addProbe(layer(), "list", TouchClaim::swallow);
    // By watching its children the list hears a press that its button has swallowed. Taking over
    // makes the button forget the touch, and the lift goes to the list alone, once.
    list.watches = true;
    list.onDown = [&] { input::takeOverTouch(list); };
    addProbe(list, "button", TouchClaim::swallow);
    tap({1, 1});
    EXPECT_EQ(heard(), (Events{"button down 1", "list down 1", "button forgets", "list up 1"}));
}

TEST_F(Input, TheOverlayTakesAllTouchesWhateverTheSwitchSays) {
    addProbe(director::overlay(), "box");
    // The overlay is no part of the scene and survives the change. The new scene's probe hears
    // nothing, even while input is on.
    director::replaceScene(makeScene<Layer>());
    wait(0.1);
    addProbe(layer(), "scene");
    tap({1, 1});
    input::setEnabled(false);
    tap({2, 1});
    EXPECT_EQ(heard(), (Events{"box down 1", "box up 1", "box down 2", "box up 2"}));
}

TEST_F(Input, AConfinementEndsWithItsNode) {
    Probe& panel = addProbe(layer(), "panel");
    addProbe(layer(), "outside");
    // Touches outside the panel are dropped while it exists. Its removal has to lift the
    // confinement, or the screen would stay deaf.
    input::confineTo(panel);
    tap({1, 1});
    panel.remove();
    tap({2, 1});
    EXPECT_EQ(heard(), (Events{"panel down 1", "panel up 1", "outside down 2", "outside up 2"}));
}

TEST_F(Input, TheKeyboardGoesJustBeforeATapElsewhereActs) {
    Probe& field = addProbe(layer(), "field");
    addProbe(layer(), "button", TouchClaim::swallow);
    // The probe is passed twice because it is both the node that holds the keyboard and the one
    // that gets the text.
    input::giveKeyboardTo(field, field);
    input::text("x");
    // The button lies on top and swallows the tap. The field loses the keyboard between press and
    // lift, so its text is settled before a button acts on the lift, and the y after that goes
    // nowhere.
    tap({1, 1});
    input::text("y");
    EXPECT_EQ(heard(), (Events{"field x", "button down 1", "field lets go", "button up 1"}));
}

TEST_F(Input, TheBackKeyClosesTheKeyboardFirstAndObeysTheSwitch) {
    Probe& field = addProbe(layer(), "field");
    layer().onBackKey([&] { field.tell("back"); });
    input::giveKeyboardTo(field, field);
    // The first press only closes the keyboard, the second reaches the screen's handler, and the
    // third is ignored because input is off.
    input::back();
    input::back();
    input::setEnabled(false);
    input::back();
    EXPECT_EQ(heard(), (Events{"field lets go", "field back"}));
}

}  // namespace
}  // namespace zuvo
