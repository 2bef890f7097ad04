// The splash between play and the menus. It asks the server whether the syllabus has changed, and fetches it
// if so. Whatever the server says or fails to say, the menus open.
#pragma once

#include "app/navigation.h"
#include "engine/net/net.h"

namespace zuvo {

class TopicLoadingScreen : public Layer {
public:
    static ScenePtr createScene(AfterSyllabusCheck target);
    explicit TopicLoadingScreen(AfterSyllabusCheck target);

private:
    void checkStatus();
    void onStatusHttpRequestCompleted(const net::Reply& reply);
    void requestSyllabus();
    void onHttpRequestCompleted(const net::Reply& reply);
    void goToTopicLevelScreen();

    AfterSyllabusCheck topicLoadingTarget_;
};

}  // namespace zuvo
