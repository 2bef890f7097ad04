// Small things that several of the menus show.
#pragma once

#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace zuvo {

// The Next arrow, mirrored.
Button& addBackButton(Node& parent, Vec2 position, Button::Handler onPress);

// The child's photo, or a stand-in, fitted into `room`.
Sprite& addProfilePicture(Node& parent, Size room);

// Makes a picture's longer side no longer than that side of `room`. Nothing is ever enlarged.
void fit(Node& picture, Size room);

// For a name from the server, which may be of any length.
void shrinkToWidth(Label& label, float width);

// The choosers stand 30 to the right of the frame and 30 below it, before a sky that stays in place.
// From here on, a picture in the writable directory is found before an asset of the same name.
void setUpChooser(Node& screen, float panelY);

// The title board of a chooser.
Sprite& addTitleBoard(Node& screen, const std::string& title, const std::string& font, float fontSize);

// What a chosen box does before the next screen opens.
Action chosenPulse();

}  // namespace zuvo
