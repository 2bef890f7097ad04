/*
 * Rounds the chosen subtopic's worksheets up to whole pages of ten buttons; the dotted path comes
 * after the buttons, because it runs through their positions. A touch passes through press, drag
 * and lift, which share `pressed_`: press sets it, and lift opens the worksheet if the finger is
 * still on that button. letGo brings the button up again and empties `pressed_`, after a lift as
 * after a fast drag or a cancelled touch.
 */
#include "menus/level_screen_ice_land.h"

#include <algorithm>

#include "app/navigation.h"
#include "app/shared_state/shared_state.h"
#include "app/shared_state/sound.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/draw_node.h"
#include "menus/furniture.h"
#include "menus/river_scenery.h"

namespace zuvo {
namespace {

constexpr int buttonsOnPage = 10;
constexpr int mostPages = 5;
constexpr int dimmed = 150;
constexpr float fastDrag = 10;  // in one move; it cancels a press
constexpr Vec2 backButtonPlace{80, 700};

// The ten places repeat on each page, shifted by its width: index 23 takes place 3 and two widths,
// so {1036, 284} becomes {6306, 284}.
Vec2 placeOfButton(int index) {
    static const std::vector<Vec2> places{{323, 86},   {463, 290},  {647, 108},  {1036, 284}, {1318, 453},
                                          {1212, 696}, {1575, 613}, {1707, 320}, {1903, 504}, {2266, 681}};
    return places.at(index % buttonsOnPage) + Vec2{index / buttonsOnPage * mapPageWidth, 0};
}

void gotoTopicLevelScreen() {
    navigation::toDispatcher(menuNumber::topicChooser);
}

}  // namespace

ScenePtr LevelScreen_IceLand::createScene() {
    return makeScene<LevelScreen_IceLand>();
}

LevelScreen_IceLand::LevelScreen_IceLand() {
    const int worksheets = static_cast<int>(subtopicWorksheets.size());
    // Rounded up: 23 worksheets give 32 / 10 = 3 pages. With none there is still one page, so
    // `buttons_` has a front and a back.
    const int pages = std::clamp((worksheets + buttonsOnPage - 1) / buttonsOnPage, 1, mostPages);
    const int count = pages * buttonsOnPage;
    if (worksheets > count) log::warning("The map shows only {} of {} worksheets", count, worksheets);

    addRiverScenery(*this, pages, placeOfButton(count - 1).x + 700);
    for (int index = 0; index < count; ++index) addButton(index, index < worksheets);
    // Its edges move by a fraction of a unit a frame; its number lies within it.
    buttons_.front()->drawWithinHalfAPixel().run(forever(scaleTo(0.4, 1), scaleTo(0.4, 0.9)));
    addDottedPath();
    backButton_ = &addBackButton(*this, backButtonPlace, member(&LevelScreen_IceLand::backAction)).z(100);

    listen({.began = member(&LevelScreen_IceLand::press),
            .moved = member(&LevelScreen_IceLand::drag),
            .ended = member(&LevelScreen_IceLand::lift),
            .cancelled = [this](const Touch&) { letGo(); }});  // the button comes up, and opens nothing
    input::setEnabled(true);
}

void LevelScreen_IceLand::addButton(int index, bool hasWorksheet) {
    auto& button = add<Sprite>("Level_Btn.png").at(placeOfButton(index)).z(10);
    if (!hasWorksheet) button.opacity(dimmed);
    Label& number = button.add<Label>(std::to_string(index + 1), "BD_Cartoon_Shout.ttf", 50)
                        .outline(colours::red, 2)
                        .at(button.size().centre());
    buttons_.push_back(&button);
    numbers_.push_back(&number);
}

void LevelScreen_IceLand::addDottedPath() {
    constexpr float spacing = 25;
    auto& path = add<DrawNode>().z(8);
    for (std::size_t next = 1; next < buttons_.size(); ++next) {
        const Vec2 start = buttons_[next - 1]->position();
        const Vec2 way = buttons_[next]->position() - start;
        // The dots start on one button and stop short of the next: the first stretch is some 247
        // units long and gets ten, at 0 to 225. Two buttons in one place would get none, and
        // nothing is divided by 0.
        for (float gone = 0; gone < way.length(); gone += spacing) {
            path.dot(start + way * (gone / way.length()), 10, colours::white);
        }
    }
}

void LevelScreen_IceLand::press(const Touch& touch) {
    // Only the buttons of the worksheets there are can be pressed.
    const std::size_t open = std::min(buttons_.size(), subtopicWorksheets.size());
    for (std::size_t index = 0; index < open; ++index) {
        if (!buttons_[index]->covers(touch.point)) continue;
        pressed_ = index;
        return showPressed(index, true);
    }
}

void LevelScreen_IceLand::drag(const Touch& touch) {
    // The map goes left until its last button stands in the middle of the frame, and right no
    // further than its start.
    const float leftmost = frame::centre.x - buttons_.back()->position().x;
    at({std::clamp(position().x + touch.delta().x, leftmost, 0.0F), 0});
    // The button is a child of the moving screen, so it is shifted against it to stay put: with
    // the screen at -300 it goes to 380.
    backButton_->at(backButtonPlace - position());
    if (touch.delta().length() > fastDrag) letGo();
}

void LevelScreen_IceLand::lift(const Touch& touch) {
    if (pressed_ && buttons_[*pressed_]->covers(touch.point)) {
        playTapSound();
        // The worksheet is copied now, since letGo empties `pressed_` long before the 0.8 seconds
        // are over.
        after(0.8, [worksheet = subtopicWorksheets.at(*pressed_)] { navigation::toDispatcher(worksheet); });
    }
    letGo();
}

void LevelScreen_IceLand::letGo() {
    if (pressed_) showPressed(*pressed_, false);
    pressed_.reset();
}

void LevelScreen_IceLand::showPressed(std::size_t index, bool pressed) {
    buttons_[index]->picture(pressed ? "Level_BtnPush.png" : "Level_Btn.png");
    Node& number = *numbers_[index];
    // The shift is relative, so a release without a press would leave the number 10 too high;
    // letGo avoids it by emptying `pressed_`.
    number.at(number.position() + Vec2{0, pressed ? -10 : 10});
}

void LevelScreen_IceLand::backAction() {
    input::setEnabled(false);
    after(1.5, gotoTopicLevelScreen);
}

}  // namespace zuvo
