// A number whose place lies a little below the middle of the button or tile that it is written on. It keeps
// its place, and its letters, with its box, are drawn up onto the middle of the face at `faceY`.
#pragma once

#include "engine/text/label.h"

namespace zuvo {

inline Label& writeOnFace(Label& number, float faceY) {
    const float height = number.size().height;
    if (height > 0) number.anchor({0.5f, 0.5f - (faceY - number.position().y) / height});
    return number;
}

}  // namespace zuvo
