// The list of both topic choosers: a row for each topic, with a strip of its subtopics that scrolls sideways.
// A tap on a subtopic makes it the chosen one. The list opens by rolling from its last rows to its first.
#pragma once

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "menus/syllabus.h"

namespace zuvo {

class TopicList : public ScrollView {
public:
    struct Style {
        Colour names;
        float standInWidth;  // of the name that stands in for a missing icon; 0 keeps it on one line
        bool greysEmptySubtopics;
    };

    // `openChosen` leads on to the next screen.
    TopicList(std::vector<Topic> topics, Style style, std::function<void()> openChosen);

private:
    void addTopicBox(const Topic& topic, float y);
    void addStrip(const Topic& topic, float y);
    Button& addSubtopicBox(Node& strip, const Subtopic& subtopic);
    Node& addSubtopicIcon(Node& box, const Subtopic& subtopic);
    Label& addName(Node& box, const std::string& name, float fontSize, Size room);

    void onButtonClick(Button& box, const Topic& topic, const Subtopic& subtopic);
    void scrollBackToStart();

    const std::vector<Topic> topics_;
    Style style_;
    std::function<void()> openChosen_;
    Value topicIcons_;
    Value subtopicIcons_;
};

}  // namespace zuvo
