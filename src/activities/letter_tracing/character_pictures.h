// The pictures of the character that is traced. From the back: its white shape (z 1); room for the paint;
// the background with that shape cut out (z 7), which trims the paint; the dotted guide (z 10); the border.
#pragma once

#include "activities/letter_tracing/character_layout.h"
#include "engine/scene/node.h"

namespace zuvo {

// The white, the dotted and the border picture of the letter, or of each digit.
void addCharacterPictures(Node& scene, const CharacterLayout& layout);

// The background, with a hole in the character's shape.
void pokeHoleAtPoint(Node& scene, const CharacterLayout& layout, const std::string& background);

}  // namespace zuvo
