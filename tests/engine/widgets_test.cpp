/*
 * Plays fingers and keys against buttons, text fields and message boxes, and judges them by what
 * they report and what is drawn. Handlers made by noting() add a word to the events list, so one
 * comparison checks both what fired and in which order. Colours in a snapshot tell which picture a
 * button shows. Message boxes live in the director's overlay and not in the scene, so their keys
 * are looked up there.
 */
#include <gmock/gmock.h>

#include "engine/render/snapshot.h"
#include "engine/ui/button.h"
#include "engine/ui/message_box.h"
#include "engine/ui/text_field.h"
#include "support/engine_test.h"

namespace zuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Widgets : public EngineTest {
protected:
    Widgets() { writePicture("button.png", 100, 100, colours::red); }

    std::function<void()> noting(const std::string& event) {
        // The word is captured by value because the handler runs long after this call has
        // returned.
        return [this, event] { events.push_back(event); };
    }

    TextField& addField(Vec2 place) {
        return layer().add<TextField>("Enter Password", "fallback.ttf", 25).at(place);
    }

    void tapKey(const std::string& caption) {
        for (const Node* node : director::overlay().subtree()) {
            // Returning along with the tap ends the walk at once, since the tap may close the box
            // whose nodes are being walked.
            if (node->shown() && node->name() == caption) return tap(node->frameBox().centre());
        }
        FAIL() << "no key " << caption;
    }

    std::vector<std::string> events;
};

TEST_F(Widgets, AButtonSwallowsItsTouchAndFiresWhenItEndsInside) {
    writePicture("pressed.png", 100, 100, colours::green);
    // The layer hears just the touches that no button swallowed.
    layer().listen({.began = [&](const Touch&) { events.emplace_back("layer"); }});
    layer().add<Button>("button.png", "pressed.png", noting("button")).at(frame::centre);

    input::fingerDown(frame::centre);
    EXPECT_EQ(snapshot().at(512, 384), colours::green);
    // The finger leaves the button, which reaches 50 to either side of its middle. The red picture
    // comes back, and letting go out here must not fire.
    input::fingerMoved({700, 384});
    EXPECT_EQ(snapshot().at(512, 384), colours::red);
    input::fingerUp({700, 384});
    EXPECT_THAT(events, IsEmpty());

    tap(frame::centre);
    tap({700, 384});
    EXPECT_THAT(events, ElementsAre("button", "layer"));
}

TEST_F(Widgets, NoButtonOrFieldActsOnACancelledTouch) {
    layer().add<Button>("button.png", noting("button")).at({200, 200});
    TextField& field = addField({700, 200}).onAttach(noting("field"));
    // A touch can end without a lift in two ways: it is cancelled outright, or a new finger goes
    // down while the old one still counts as down.
    const std::vector<std::function<void(Vec2)>> cancels{
        [](Vec2) { input::cancelTouch(); },
        [](Vec2 point) { input::fingerDown(point); },  // a lift that never came
    };
    for (const auto& cancel : cancels) {
        for (const Vec2 point : {Vec2{200, 200}, field.frameBox().centre()}) {
            input::fingerDown(point);
            cancel(point);
        }
    }
    // The last way of cancelling leaves a finger down, which has to be ended before the checks.
    input::cancelTouch();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(input::keyboardInUse());
}

TEST_F(Widgets, AnInvisibleButtonStillFiresOnReleaseAndShowsNothing) {
    // Zero opacity hides the button from sight but not from touch, unlike hide() in the next test.
    layer().add<Button>("button.png", noting("jump")).at(frame::centre).opacity(0);
    input::fingerDown(frame::centre);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(snapshot().at(512, 384), colours::black);
    input::fingerUp(frame::centre);
    EXPECT_THAT(events, ElementsAre("jump"));
}

TEST_F(Widgets, AHiddenOrDisabledButtonLetsTouchesThrough) {
    layer().add<Button>("button.png", noting("below")).at({200, 200});
    // The menu's item lies on top of the other button at the same place. The four taps meet a
    // hidden menu, a disabled menu, a disabled item and finally an active one, so three go through
    // to "below".
    Menu& menu = layer().add<Menu>().at({200, 200});
    Button& item = menu.add<Button>("button.png", noting("item"));

    menu.hide();
    tap({200, 200});
    menu.show().enabled(false);
    tap({200, 200});
    menu.enabled(true);
    item.enabled(false);
    tap({200, 200});
    item.enabled(true);
    tap({200, 200});
    EXPECT_THAT(events, ElementsAre("below", "below", "below", "item"));
}

TEST_F(Widgets, AFieldCountsCharactersAndHidesAPassword) {
    TextField& field = addField({500, 300}).mostCharacters(4).password();
    // No field holds the keyboard yet, so this text is dropped and the placeholder stays.
    input::text("unheard");
    EXPECT_EQ(field.name(), "Enter Password");

    tap({500, 300});
    // The line break is left out, and the limit counts characters: the four that fit take 1, 3, 3
    // and 4 bytes. A backspace then removes all four bytes of the last one.
    input::text("a\nक€😀more");
    EXPECT_EQ(field.text(), "aक€😀");
    input::backspace();
    EXPECT_EQ(field.text(), "aक€");
    // With three characters left, no node may carry the password itself, just three stars or
    // nothing.
    for (const Node* node : layer().subtree()) EXPECT_THAT(node->name(), testing::AnyOf("", "***"));
}

TEST_F(Widgets, AFieldGivesUpTheKeyboardJustBeforeTheNextTapActs) {
    addField({500, 400}).text("i").onAttach(noting("name in")).onDetach(noting("name out"));
    // Losing the keyboard slides the whole layer down by 80, as a screen might when the keyboard
    // goes away.
    addField({500, 300}).onAttach(noting("password in")).onDetach([&] {
        events.emplace_back("password out");
        layer().run(moveTo(0.01, {0, -80}));
    });
    layer().add<Button>("button.png", noting("login")).at({500, 100});

    tap({620, 425});  // far from its one letter
    // The field already holds the keyboard, so a second tap on it adds no event.
    tap({500, 400});
    input::enter();
    tap({500, 400});
    tap({500, 300});
    input::fingerDown({500, 100});
    // Were the keyboard given up as soon as the finger went down, the layer would slide during
    // this wait and the button would no longer be under the finger. "login" shows that this
    // happens at the lift.
    wait(0.2);
    input::fingerUp({500, 100});
    EXPECT_THAT(events, ElementsAre("name in", "name out", "name in", "name out", "password in",
                                    "password out", "login"));
}

// As in a desktop's form: Tab goes on to the next field and Shift+Tab back, never past either end, and
// only a field that holds the keyboard hears Enter.
TEST_F(Widgets, TabWalksThroughTheFieldsAndEnterLeavesOne) {
    TextField& name = addField({500, 400}).onAttach(noting("name in")).onEnter(noting("name enter"));
    TextField& password =
        addField({500, 300}).onAttach(noting("password in")).onEnter(noting("password enter"));
    name.followedBy(password);

    // Before any field has the keyboard, Tab and Enter do nothing, so neither leaves an event.
    input::tab();
    input::enter();
    tap({500, 400});
    input::text("asha");
    // Shift+Tab stays on the first field, and the second plain Tab below stays on the last, which
    // is why "!" still joins "mango".
    input::tab(true);
    input::tab();
    input::text("mango");
    input::tab();
    input::text("!");
    input::enter();
    input::text("unheard");
    input::enter();
    EXPECT_EQ(name.text(), "asha");
    EXPECT_EQ(password.text(), "mango!");
    EXPECT_THAT(events, ElementsAre("name in", "password in", "password enter"));
}

TEST_F(Widgets, MessagesWaitTheirTurnOutliveTheSceneAndTakeAllTouches) {
    showMessage("first", "Title");
    showMessage("second", "Title");
    // The messages are in the overlay, so both outlast the scene they were shown from.
    director::replaceScene(makeScene<Layer>());
    wait(0.1);
    layer().add<Button>("button.png", noting("button")).at({60, 60});
    tap({60, 60});
    EXPECT_EQ(shownMessage(), (Message{"first", "Title"}));

    // The box must answer although input is switched off, or a message shown in that state could
    // not be closed.
    input::setEnabled(false);
    tapKey("OK");
    EXPECT_EQ(shownMessage(), (Message{"second", "Title"}));
    input::back();
    EXPECT_FALSE(shownMessage());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Widgets, OnlyYesAnswersAQuestion) {
    // Three questions wait in line: No closes the first, the back key the second, and Yes the
    // third, the one that may fire.
    for (int asked = 0; asked < 3; ++asked) askQuestion("Quit?", "", noting("yes"));
    tapKey("No");
    input::back();
    EXPECT_THAT(events, IsEmpty());
    tapKey("Yes");
    EXPECT_THAT(events, ElementsAre("yes"));
    EXPECT_FALSE(shownMessage());
}

TEST_F(Widgets, ALongMessageStaysInTheFrame) {
    std::string text;
    while (text.size() < 3000) text += "Something went wrong. ";
    showMessage(text, text);
    for (const Node* node : director::overlay().subtree()) {
        const Rect box = node->frameBox();
        // Stretching the frame to take in two opposite corners of a node's box leaves it unchanged
        // only if the box lies inside.
        EXPECT_EQ(frame::box.including(box.origin).including({box.right(), box.top()}), frame::box);
    }
}

}  // namespace
}  // namespace zuvo
