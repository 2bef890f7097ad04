// The subject map, a signed-in child's home: an island for each subject and one for revision, under the top
// bar. In revision mode it shows the subjects alone. With the play time spent, it asks for a parent.
#pragma once

#include "engine/scene/scene.h"
#include "menus/syllabus.h"

namespace zuvo {

class LogoutPopup;
class TopBar;

class MainLevelScreen : public Layer {
public:
    static ScenePtr createScene();
    MainLevelScreen();

private:
    struct SubjectIsland {
        Subject subject;
        Node* node;
    };

    void loadSyllabus();
    void extractData(const Syllabus& syllabus);
    void refuseSyllabus();
    void addIslands(const std::vector<Subject>& subjects);
    void addRevisionHeader();

    // The time gate: with no play time left it opens the password popup, and the tap is spent.
    bool stoppedByTimeGate();

    void tapIsland(const Touch& touch);
    void achievementAction();
    void logoutAction();

    std::vector<SubjectIsland> islands_;
    Node* grass_ = nullptr;     // hidden until there is a syllabus to show
    TopBar* topBar_ = nullptr;  // none in revision mode
    LogoutPopup* logoutPopup_ = nullptr;
};

}  // namespace zuvo
