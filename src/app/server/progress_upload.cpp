#include "app/server/progress_upload.h"

#include "app/server/settings.h"
#include "app/shared_state/progress_file.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace zuvo::server {
namespace {

// The server's script expects exactly these bytes.
net::Request uploadRequest(std::string_view content) {
    constexpr std::string_view boundary = "---------------------------14737809831466499882746641449";
    return {.method = net::Method::post,
            .url = ServerBaseUrl + "uploads/movefile.php",
            .data = fmt::format("\r\n--{0}\r\n"
                                "Content-Disposition: form-data; name=\"mobileFile\"; filename=\"{1}\"\r\n"
                                "Content-Type: application/octet-stream\r\n\r\n"
                                "{2}\r\n--{0}--\r\n",
                                boundary, ProgressFile::name(), content),
            .headers = {fmt::format("Content-Type: multipart/form-data; boundary={}", boundary)},
            .tag = "UPLOAD FILE"};
}

}  // namespace

void uploadProgress(net::Owner owner, std::function<void(const net::Reply&)> onReply) {
    if (!ProgressFile::holdsServersRecords()) {
        log::debug("The progress goes to the server once the server's copy is merged in");
        return onReply({});
    }
    const std::string path = ProgressFile::path();
    std::string content;
    if (files::exists(path)) {
        content = files::read(path).value_or("");
        if (!ProgressFile::isValid(content)) return onReply({});
    }
    net::send(uploadRequest(content), std::move(owner),
              [onReply = std::move(onReply)](const net::Reply& reply) {
                  log::debug("Get data from server: {} Response Code {} {}", reply.body, reply.status,
                             reply.status == net::ok ? "OK" : "failed");
                  onReply(reply);
              });
}

}  // namespace zuvo::server
