// The text-name rule of the placing games: a name from the data that begins with "LABEL" is a word,
// written over an invisible "Apple.png" that still gives the node its size and its touch box; any other
// name is a picture.
#pragma once

#include "engine/render/sprite.h"
#include "engine/text/label.h"

namespace zuvo {

class PictureOrWord : public Chainable<PictureOrWord, Sprite> {
public:
    // The word sits at the centre of the picture, `drop` units lower.
    PictureOrWord(const std::string& name, const std::string& font, float fontSize, float drop = 0);

    // Shows another name by the same rule.
    PictureOrWord& display(const std::string& name);

    bool showsWord() const { return showsWord_; }

    Label& word;

private:
    float drop_;
    bool showsWord_ = false;
};

}  // namespace zuvo
