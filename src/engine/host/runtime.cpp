/*
 * Sets up files, then preferences, then sound, and on the way down ends the scene first, while the
 * other services are still up.
 */
#include "engine/host/runtime.h"

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/net/net.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace zuvo {

Runtime::Runtime(const Settings& settings) {
    files::setUp(settings.assets, settings.writableDirectory);
    preferences::load();
    audio::open(settings.sound);
}

Runtime::~Runtime() {
    director::reset();
    input::reset();
    net::reset();
    audio::close();
    Texture::purgeCache();
    // Saved last, so that a preference changed while the scene ends is kept.
    preferences::save();
}

void sendToBackground(Application& application) {
    input::cancelTouch();
    application.enterBackground();
    // After the application's own turn, so that what it sets there is written too.
    preferences::save();
}

}  // namespace zuvo
