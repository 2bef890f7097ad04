// The dead end for an installation that is older than the server's version. It signs the child out, and
// its one button opens the store page.
#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/button.h"

namespace zuvo {

class Out_Of_Date : public Layer {
public:
    static ScenePtr createScene();
    Out_Of_Date();

private:
    void downloadAction();
    void gotoStore();

    Button* downloadButton_ = nullptr;
};

}  // namespace zuvo
