#include "engine/scene/director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/net/net.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/renderer.h"

namespace zuvo::director {
namespace {

struct Fade {
    Seconds duration = 0;
    Seconds elapsed = 0;
    ScenePtr leaving;  // only drawn, for the first half

    bool underWay() const { return elapsed < duration; }
    double darkness() const { return 1 - std::abs(2 * elapsed / duration - 1); }
};

struct Stage {
    ScenePtr running;
    ScenePtr next;
    Seconds nextFade = 0;
    Fade fade;
    std::unique_ptr<Node> overlay = std::make_unique<Node>();
    bool paused = false;
    float timeScale = 1;
};

Stage stage;

// The next scene's first frame only draws: the pictures that it shows are decoded, by the thread that
// prepares them and by this one, and put on the GPU before it is shown. The old scene's last frame stays
// meanwhile, as it would while the first frame stalled.
void preparePicturesOfNext() {
    if (!stage.next || !picturesAhead::enabled()) return;
    picturesAhead::awaitFirstFrameOf(*stage.next);
    picturesAhead::upload(*stage.next);
}

}  // namespace

void changeScene() {
    if (!stage.next) return;
    ScenePtr old = std::exchange(stage.running, std::move(stage.next));
    Node::changed();
    stage.timeScale = 1;
    log::debug("Now showing {}", stage.running->screenName());
    stage.fade = {.duration = stage.nextFade};
    if (!old || !stage.fade.underWay()) return;
    old->endLifetimes();  // or a late reply could still steer the app from a screen that was left
    stage.fade.leaving = std::move(old);
}

void replaceScene(ScenePtr scene, Seconds fade) {
    stage.next = std::move(scene);
    stage.nextFade = fade;
}

Scene* runningScene() {
    return stage.running.get();
}

Scene* requestedScene() {
    return stage.next.get();
}

Node& overlay() {
    return *stage.overlay;
}

void step(Seconds elapsed) {
    if (stage.paused) return;
    net::poll();
    const Seconds scaled = elapsed * stage.timeScale;
    if (stage.running) Node::advance(*stage.running, scaled);
    Node::advance(overlay(), scaled);
    Node::destroyRemoved();

    if (stage.fade.underWay()) Node::changed();
    stage.fade.elapsed += elapsed;
    if (stage.fade.elapsed >= stage.fade.duration / 2) stage.fade.leaving.reset();
    picturesAhead::letGoUnwanted();
    preparePicturesOfNext();
    changeScene();
    audio::update();
}

void draw(Renderer& renderer) {
    Scene* shown = stage.fade.leaving ? stage.fade.leaving.get() : runningScene();
    if (shown) shown->render(renderer, {});
    if (stage.fade.underWay()) {
        renderer.fill(frame::box, colours::black.withAlpha(static_cast<int>(255 * stage.fade.darkness())));
    }
    overlay().render(renderer, {});
}

Seconds rest() {
    if (stage.next || stage.fade.underWay() || net::busy()) return 0;
    const Seconds overlayRest = Node::restBelow(overlay());
    const Seconds gameRest =
        stage.running ? std::min(overlayRest, Node::restBelow(*stage.running)) : overlayRest;
    // Timers wait in game time, the loop sleeps in the window's: a slowed game waits longer.
    if (gameRest >= Node::noTimerDue || stage.timeScale <= 0) return Node::noTimerDue;
    return gameRest / stage.timeScale;
}

void setTimeScale(float factor) {
    stage.timeScale = factor;
}

float timeScale() {
    return stage.timeScale;
}

void setPaused(bool paused) {
    stage.paused = paused;
}

bool paused() {
    return stage.paused;
}

void reset() {
    stage = {};
    Node::destroyRemoved();
}

}  // namespace zuvo::director
