/*
 * Shows a name as a picture, or as a word over a transparent one; `display` serves the constructor
 * and later changes alike, and sets both picture and word.
 */
#include "activities/common/picture_or_word.h"

#include "activities/common/written_word.h"
#include "engine/base/log.h"

namespace zuvo {

PictureOrWord::PictureOrWord(const std::string& name, const std::string& font, float fontSize, float drop)
    : word(add<Label>("", font, fontSize).z(2)), drop_(drop) {
    display(name);
}

PictureOrWord& PictureOrWord::display(const std::string& name) {
    const std::optional<std::string> written = writtenWord(name);
    log::debug("String ::: {}", name);
    log::debug("Is Label ::: {}", written ? 0 : static_cast<int>(name.find("LABEL")));
    showsWord_ = written.has_value();
    picture(showsWord_ ? "Apple.png" : name).opacity(showsWord_ ? 0 : 255);
    word.text(written.value_or("")).visible(showsWord_);
    // Placed after the picture changes, since `size()` follows it: 100 by 60 with a drop of 5 puts
    // the word at (50, 25).
    word.at({size().width / 2, size().height / 2 - drop_});
    return *this;
}

}  // namespace zuvo
