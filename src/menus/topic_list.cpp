/*
 * Builds the rows of the topic list and handles the tap on a subtopic. The constructor reads both
 * icon lists, lays out a strip and a topic box for each topic from the top down, and starts the
 * opening scroll. Each subtopic button calls back into onButtonClick, which puts the worksheets
 * into shared state and the two names into the preferences before openChosen_ leads on. A subtopic
 * without worksheets ends in a message instead.
 */
#include "menus/topic_list.h"

#include <fmt/core.h>

#include "app/shared_state/preference_keys.h"
#include "app/shared_state/shared_state.h"
#include "app/shared_state/sound.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/storage/property_list.h"
#include "engine/ui/message_box.h"
#include "menus/furniture.h"

namespace zuvo {
namespace {

constexpr float rowPitch = 220;
constexpr float slotPitch = 180;
constexpr int firstTopicTag = 2000;
constexpr const char* defaultIcon = "IconNEW.png";

Sprite& addIcon(Node& box, const std::string& file, float side) {
    auto& icon = box.add<Sprite>(file);
    fit(icon, {side, side});
    return icon;
}

}  // namespace

TopicList::TopicList(std::vector<Topic> topics, Style style, std::function<void()> openChosen)
    : ScrollView(Axis::vertical, {755, 525}),
      topics_(std::move(topics)),
      style_(style),
      openChosen_(std::move(openChosen)),
      topicIcons_(readPropertyList("TopicIconList.plist").value_or(Value{})),
      subtopicIcons_(readPropertyList("SubTopicIconList.plist").value_or(Value{})) {
    // Three topics give a height of 660 and rows centred at y 550, 330 and 110, so the first topic
    // stands at the top.
    innerSize({size().width, rowPitch * static_cast<float>(topics_.size())});
    float y = innerSize().height - rowPitch / 2;
    for (const Topic& topic : topics_) {
        addStrip(topic, y);
        addTopicBox(topic, y);
        y -= rowPitch;
    }
    scrollToEnd();
    after(0.5, &TopicList::scrollBackToStart);
}

void TopicList::addTopicBox(const Topic& topic, float y) {
    auto& box = content().add<Sprite>("Topic_Box.png").at({100, y}).tag(firstTopicTag + topic.index);
    const float middle = box.size().width / 2;
    addName(box, topic.name, 16, {140, 60}).at({middle, 39});
    const std::string icon = topicIcons_[fmt::format("Topic{}", topic.id)].asText();
    addIcon(box, files::exists(icon) ? icon : defaultIcon, 100).at({middle, 120});
}

void TopicList::addStrip(const Topic& topic, float y) {
    auto& strip = content().add<ScrollView>(Axis::horizontal, Size{490, 180}).at({480, y});
    strip.background("SubTopicBg.png").innerSize({slotPitch * static_cast<float>(topic.subtopics.size()), 0});
    float x = slotPitch / 2;
    for (const Subtopic& subtopic : topic.subtopics) {
        auto& box = addSubtopicBox(strip.content(), subtopic).at({x, 90});
        // The handler keeps references into topics_, which is const and owned by the list. A loop
        // over copies would leave them dangling.
        box.onPress([this, &box, &topic, &subtopic] { onButtonClick(box, topic, subtopic); });
        x += slotPitch;
    }
}

Button& TopicList::addSubtopicBox(Node& strip, const Subtopic& subtopic) {
    auto& box = strip.add<Button>("SubTopicBox.png").tag(subtopic.number);
    const float middle = box.size().width / 2;
    addName(box, subtopic.name, 15, {180, 70}).at({middle, 22}).tag(subtopic.number);
    addSubtopicIcon(box, subtopic).at({middle, 110});
    // The tint comes last because the subtree must already hold the name and the icon. A grey box
    // still takes a tap, which onButtonClick answers with its message.
    if (style_.greysEmptySubtopics && subtopic.worksheets.empty()) {
        for (Node* part : box.subtree()) part->tint({100, 100, 100});
    }
    return box;
}

// An empty icon name gives the default icon, while a name whose file does not exist gives the
// subtopic's name as text. Topic boxes use the default icon in both cases.
Node& TopicList::addSubtopicIcon(Node& box, const Subtopic& subtopic) {
    const std::string icon = subtopicIcons_[fmt::format("SubTopic{}", subtopic.id)].asText();
    if (icon.empty()) return addIcon(box, defaultIcon, 75);
    if (files::exists(icon)) return addIcon(box, icon, 75);
    return box.add<Label>(subtopic.name, "cars.ttf", 22)
        .dimensions({style_.standInWidth, 0})
        .align(Align::centre);
}

Label& TopicList::addName(Node& box, const std::string& name, float fontSize, Size room) {
    return box.add<Label>(name, "GROBOLD.ttf", fontSize)
        .colour(style_.names)
        .dimensions(room)
        .align(Align::centre, VerticalAlign::middle);
}

void TopicList::onButtonClick(Button& box, const Topic& topic, const Subtopic& subtopic) {
    playTapSound();
    subtopicWorksheets = subtopic.worksheets;
    if (subtopicWorksheets.empty())
        return showMessage("Please wait until the syllabus is complete.", subtopic.name);

    // Input goes off before the pulse, so no second tap can choose another subtopic while
    // openChosen_ is still to come.
    input::setEnabled(false);
    preferences::setText(pref::SelectedTopic, topic.name);
    preferences::setText(pref::SelectedSubtopic, subtopic.name);
    preferences::save();
    box.run(chosenPulse(), playTapSound, openChosen_);
}

void TopicList::scrollBackToStart() {
    scrollTo(0, 3.0);
}

}  // namespace zuvo
