/*
 * Shared building blocks of the menus: each function adds a ready-made node to the given parent or
 * adapts an existing one, and the parent keeps what is added. The fitting helpers measure a node
 * first and shrink it only if it is too large.
 */
#include "menus/furniture.h"

#include "app/shared_state/preference_keys.h"
#include "app/sky.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"

namespace zuvo {

Button& addBackButton(Node& parent, Vec2 position, Button::Handler onPress) {
    return parent.add<Button>("Button_Next.png", "Button_Next2.png", std::move(onPress))
        .at(position)
        .scale(-1, 1);
}

Sprite& addProfilePicture(Node& parent, Size room) {
    const std::string file = preferences::getText(pref::profilePicFile);
    log::debug("Student LogoFile Name == {}", file);
    // Covers a child without a photo as well as a stored name whose file has gone.
    auto& picture = parent.add<Sprite>(files::exists(file) ? file : "temp_profile_pic.png");
    fit(picture, room);
    return picture;
}

void fit(Node& picture, Size room) {
    const auto [width, height] = picture.size();
    // A picture of 600 by 300 in a room of 150 by 150 exceeds it 4 times and is scaled to 0.25.
    const float excess = width > height ? width / room.width : height / room.height;
    if (excess > 1) picture.scale(1 / excess);
}

void shrinkToWidth(Label& label, float width) {
    // Width is taken to grow with font size: 340 wide at size 20 becomes size 10 for a width of
    // 170.
    if (label.size().width > width) label.fontSize(label.fontSize() * width / label.size().width);
}

void setUpChooser(Node& screen, float panelY) {
    constexpr Vec2 shift{30, -30};
    files::setSearchPaths({files::writableDirectory()});
    screen.at(shift);
    // Takes the screen's shift back, so that the sky still fills the frame.
    screen.add<Sky>().at(-shift);
    screen.add<Sprite>("TopicSelection_Popup.png").at({512, panelY});
    input::setEnabled(true);
}

Sprite& addTitleBoard(Node& screen, const std::string& title, const std::string& font, float fontSize) {
    auto& board = screen.add<Sprite>("MainSubTitle.png").at({512, 727});
    auto& label = board.add<Label>(title, font, fontSize).colour(colours::black).at(board.size().centre());
    shrinkToWidth(label, board.size().width * 0.85F);
    return board;
}

Action chosenPulse() {
    return sequence(scaleTo(0.1, 0.9), scaleTo(0.2, 1), delay(0.7));
}

}  // namespace zuvo
