/*
 * Shows the splash while up to two requests run one after the other, then hands over to a menu.
 * The first asks whether the syllabus has changed, and a yes starts the second, which fetches and
 * stores it. Each branch ends in goToTopicLevelScreen, so a new branch must end there too, or the
 * child is left on the splash.
 */
#include "app/account/topic_loading_screen.h"

#include "app/account/form.h"
#include "app/account/loading_label.h"
#include "app/server/requests.h"
#include "app/shared_state/preference_keys.h"
#include "app/shared_state/shared_state.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/storage/secret_store.h"

namespace zuvo {

ScenePtr TopicLoadingScreen::createScene(AfterSyllabusCheck target) {
    return makeScene<TopicLoadingScreen>(target);
}

TopicLoadingScreen::TopicLoadingScreen(AfterSyllabusCheck target) : topicLoadingTarget_(target) {
    Texture::purgeCache();
    add<Sprite>("splashScreen.png").at(frame::centre);
    add<LoadingLabel>("cars.ttf", 70).at({375, 175}).outline(colours::white, 1).colour({36, 145, 159});
    after(0.5, &TopicLoadingScreen::checkStatus);
}

void TopicLoadingScreen::checkStatus() {
    net::send(server::syllabusChangeRequest(preferences::getText(pref::UserIDname)), lifetime(),
              member(&TopicLoadingScreen::onStatusHttpRequestCompleted));
}

void TopicLoadingScreen::onStatusHttpRequestCompleted(const net::Reply& reply) {
    // The status is tested first, so syllabusChanged sees real replies alone. No reply and an
    // unchanged syllabus share the way below, without an error message.
    if (reply.status != net::noReply && server::syllabusChanged(reply)) return requestSyllabus();
    after(0.5, &TopicLoadingScreen::goToTopicLevelScreen);
}

void TopicLoadingScreen::requestSyllabus() {
    // With its key gone the password is too: the server then refuses, and the stored syllabus stays.
    const std::string password = secret_store::reveal(preferences::getText(pref::UserPassword)).value_or("");
    net::send(server::syllabusRequest(preferences::getText(pref::UserIDname), password), lifetime(),
              member(&TopicLoadingScreen::onHttpRequestCompleted));
}

void TopicLoadingScreen::onHttpRequestCompleted(const net::Reply& reply) {
    // Without a reply there is nothing to store, and the menu opens at once. Any other status goes
    // to storeSyllabus, and the menu follows a second later.
    if (reply.status == net::noReply) {
        showNetworkError();
        return goToTopicLevelScreen();
    }
    server::storeSyllabus(reply);
    after(1.0, &TopicLoadingScreen::goToTopicLevelScreen);
}

// The play time is read now, not when the screen was built. With 40 seconds left and topicChooser
// as the target the topics open; with 0 left the same target leads to the subject map.
void TopicLoadingScreen::goToTopicLevelScreen() {
    // Without play time the way leads to the subject map, where a parent can give more.
    const bool toTopics = playSecondsLeft > 0 && topicLoadingTarget_ == AfterSyllabusCheck::topicChooser;
    toTopics ? navigation::toTopicChooser() : navigation::toSubjectMap();
}

}  // namespace zuvo
