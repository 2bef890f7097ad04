#include "app/server/downloads.h"

#include "app/navigation.h"
#include "app/server/settings.h"
#include "app/shared_state/preference_keys.h"
#include "app/shared_state/progress_file.h"
#include "app/shared_state/safe_name.h"
#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"

namespace zuvo::server {
namespace {

void logProgress(std::size_t /*received*/, std::size_t expected) {
    log::debug("totalMBExpected ::: {:f} MB", static_cast<double>(expected) / 1'000'000);
}

// Kept at the largest size at which a screen draws them, the photo on the certificate, so that a picture
// from the server costs what it shows.
std::optional<std::string> fittedToTheScreens(std::string_view picture) {
    constexpr Size drawnAtMost{150, 150};
    return pictureFittedInto(std::string(picture), drawnAtMost);
}

net::Download preparePicture(std::string_view urlKey, std::string_view nameKey, std::string_view pathKey) {
    const auto target = files::writableDirectory() / (safeName(preferences::getText(nameKey)) + "_logo.jpg");
    preferences::setText(pathKey, target.string());
    preferences::save();
    files::remove(target);
    Texture::purgeCache();
    return {.url = preferences::getText(urlKey),
            .target = target,
            .prepare = fittedToTheScreens,
            .onProgress = logProgress};
}

// The server's copy is merged into the device's file, and "not found" says that the server holds none: either
// way the file then holds every play of the server's. Any other reply leaves the file as it is.
bool takeInServersCopy(const net::Reply& reply) {
    if (reply.status == net::notFound) return ProgressFile::takeInServersCopy({}, navigation::isWorksheet);
    if (reply.status != net::ok) return false;
    const std::optional<ProgressFile> theirs = ProgressFile::readCopy(reply.body);
    if (!theirs) {
        log::warning("The server's copy of the progress is no sound progress file, and is left aside");
        return false;
    }
    return ProgressFile::takeInServersCopy(*theirs, navigation::isWorksheet);
}

}  // namespace

net::Download progressDownload() {
    return {.url = ServerBaseUrl + "uploads/" + net::encodeSegment(ProgressFile::name()),
            .store = takeInServersCopy,
            .onProgress = logProgress};
}

net::Download prepareLogoDownload() {
    return preparePicture(pref::SchoolLogo, pref::SchoolName, pref::schoolLogoPicFile);
}

net::Download preparePhotoDownload() {
    return preparePicture(pref::profilePic, pref::studentName, pref::profilePicFile);
}

}  // namespace zuvo::server
