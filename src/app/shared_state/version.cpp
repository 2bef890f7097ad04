/*
 * Turns the host's version text into a number and stores it.
 */
#include "app/shared_state/version.h"

#include "app/shared_state/preference_keys.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/storage/numbers.h"

namespace zuvo {

float recordInstalledVersion() {
    const std::string text = host().getVersion();
    log::debug("show getVersion {}", text);
    // What follows the leading number is lost: "1.2.3" gives 1.2.
    const float version = leadingFloat(text);
    preferences::setFloat(pref::DeviceVersionCode, version);
    preferences::save();
    return version;
}

}  // namespace zuvo
