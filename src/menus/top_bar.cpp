/*
 * Builds four panels through addPanel, which also starts their slide, and fills them with the
 * clock, greeting, buttons and photo. What the two buttons do is left to the handlers passed in.
 * Once a second the clock is written afresh from `playSecondsLeft`, which is only read here.
 */
#include "menus/top_bar.h"

#include <fmt/core.h>

#include "app/shared_state/preference_keys.h"
#include "app/shared_state/shared_state.h"
#include "menus/furniture.h"

namespace zuvo {
namespace {

constexpr Vec2 leftMiddle{0, 0.5};

}  // namespace

TopBar::TopBar(Button::Handler onReport, Button::Handler onLogout) {
    addClock();
    addGreeting();

    auto& buttonPanel = addPanel("Panel_Button.png", {-440, -270, -45});
    const auto [width, height] = buttonPanel.size();
    reportItem_ = &buttonPanel.add<Button>("Panel_Report.png", std::move(onReport));
    reportItem_->at({width / 1.66, height / 2});
    logoutItem_ = &buttonPanel.add<Button>("Panel_Logout.png", std::move(onLogout));
    logoutItem_->at({width / 1.22, height / 2});

    auto& logoPanel = addPanel("Panel_Logo.png", {-200, -30});
    addProfilePicture(logoPanel, {120, 91}).at(logoPanel.size().centre());
}

Sprite& TopBar::addPanel(const std::string& picture, const std::vector<float>& stops) {
    constexpr float y = 683;
    // `stops` needs at least one entry, the starting place. {-440, -270, -45} waits a second, then
    // takes half a second to each of the other two, and rests at -45 after two seconds.
    std::vector<Action> slides{delay(1.0)};
    for (auto stop = stops.begin() + 1; stop != stops.end(); ++stop)
        slides.push_back(moveTo(0.5, {*stop, y}));
    return add<Sprite>(picture).anchor(leftMiddle).at({stops.front(), y}).run(sequence(std::move(slides)));
}

void TopBar::addClock() {
    // Anchored at its middle, unlike the other panels, so its stops say where its centre goes and
    // not its left edge.
    auto& timePanel = addPanel("Panel_Time.png", {-320, -230, 20, 540, 674}).anchor({0.5, 0.5});
    clockLabel_ = &timePanel.add<Label>("", "BD_Cartoon_Shout.ttf", 25).colour(colours::black);
    clockLabel_->anchor(leftMiddle).at({190, timePanel.size().height / 2});
    updateTime();
    every(1.0, &TopBar::updateTime);
}

void TopBar::addGreeting() {
    auto& namePanel = addPanel("Panel_Name.png", {-360, -270, 60, 330});
    auto& greetingLabel =
        namePanel.add<Label>("Hi, " + preferences::getText(pref::studentName), "mainFont.fnt", 22);
    greetingLabel.colour(colours::black).anchor(leftMiddle).at({70, namePanel.size().height / 2});
    // The text starts at 70, so taking off 95 leaves 25 free on the right.
    shrinkToWidth(greetingLabel, namePanel.size().width - 95);
}

void TopBar::updateTime() {
    // 125 seconds read "02 : 05". Minutes are not turned into hours: 6000 seconds read "100 : 00".
    clockLabel_->text(fmt::format("{:02} : {:02}", playSecondsLeft / 60, playSecondsLeft % 60));
}

}  // namespace zuvo
