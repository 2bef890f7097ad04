// The splash through which every worksheet opens. After half a second it hands over to the activity that
// the worksheet table names for its number, or to one of three menus.
#pragma once

#include "engine/scene/scene.h"

namespace zuvo {

class ReplaceLevelScreen : public Layer {
public:
    static ScenePtr createScene(int number);
    explicit ReplaceLevelScreen(int number);

    // The worksheet, or the menu (negative), that it opens.
    int number() const { return worksheetNumber_; }

private:
    void openWorksheet();

    int worksheetNumber_;
};

}  // namespace zuvo
