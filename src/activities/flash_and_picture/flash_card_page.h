// A page of "flash_card.plist": its scenery, the pictures and words on it, and where the companion stands.
#pragma once

#include "activities/common/activity_data.h"
#include "engine/base/colour.h"
#include "engine/base/geometry.h"

namespace zuvo {

struct FlashCardPage {
    struct BackgroundItem {
        std::string picture;
        Vec2 position;
        Vec2 anchor;
        float scale = 1;
    };

    struct Object {
        bool isLabel = false;
        std::string name;  // a label's text, or a picture's file
        Vec2 position;
        float scale = 1;
        int zOrder = 0;
        bool isTouchable = false;
        std::string sound;
        int fontSize = 0;
        Colour colour = colours::black;
    };

    bool isAction = false;  // three pictures and their three labels take turns
    std::vector<BackgroundItem> background;
    std::vector<Object> objects;
    Colour dataColour = colours::black;  // that of the last label
    Vec2 characterPosition;
    float characterScale = 1;
};

FlashCardPage readFlashCardPage(const ActivityKey& key);

}  // namespace zuvo
