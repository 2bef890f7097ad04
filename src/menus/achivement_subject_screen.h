// The first step of the report path: the subjects by rising id, each in a box with its island.
#pragma once

#include "engine/scene/scene.h"
#include "menus/syllabus.h"

namespace zuvo {

class AchivementSubjectScreen : public Layer {
public:
    static ScenePtr createScene();
    AchivementSubjectScreen();

private:
    void addSubjectList(const std::vector<Subject>& subjects);
    void backAction();
};

}  // namespace zuvo
