#include "engine/net/transfer.h"

#include <algorithm>

#include "engine/base/log.h"

namespace zuvo::net {
namespace {

constexpr long secondsToConnect = 10;
constexpr long secondsOfSilence = 30;
constexpr long maxRedirects = 5;

bool isOneLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// Empty for a text that is not a whole URL, with its scheme.
std::string hostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
    return std::unique_ptr<char, decltype(&curl_free)>(host, curl_free).get();
}

// A server may name a picture "Little Stars.jpg" in a URL, which curl would refuse.
std::string withSpacesEncoded(std::string_view url) {
    std::string encoded;
    for (const char letter : url) encoded += letter == ' ' ? "%20" : std::string(1, letter);
    return encoded;
}

}  // namespace

Transfer::Transfer(Request request) : request_(std::move(request)) {}

Transfer::~Transfer() {
    if (client_) curl_multi_remove_handle(client_, handle_.get());
}

void Transfer::start(CURLM* client) {
    if (!handle_) return end(CURLE_FAILED_INIT);
    if (!setAddress()) return end(CURLE_URL_MALFORMAT);
    if (!setHeaders()) return end(CURLE_BAD_FUNCTION_ARGUMENT);
    setLimits();
    setMethod();
    curl_easy_setopt(handle_.get(), CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle_.get(), CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle_.get(), CURLOPT_WRITEFUNCTION, &Transfer::receive);
    if (curl_multi_add_handle(client, handle_.get()) != CURLM_OK) return end(CURLE_FAILED_INIT);
    client_ = client;
}

void Transfer::end(CURLcode result) {
    ended_ = true;
    const auto name = request_.tag.empty() ? "A request" : request_.tag;
    if (result != CURLE_OK) {
        reply_ = {};
        // Only curl's fixed wording: its detailed message may quote the URL.
        return log::warning("{} got no reply: {}", name, curl_easy_strerror(result));
    }
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    reply_.status = static_cast<int>(status);
    log::debug("{} ended with status {} and {} bytes", name, status, received());
}

std::size_t Transfer::expected() const {
    curl_off_t size = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    return static_cast<std::size_t>(std::max<curl_off_t>(size, 0));
}

bool Transfer::setAddress() {
    const auto url = withSpacesEncoded(request_.url);
    const auto host = hostOf(url);
    if (host.empty() || !isOneLine(url)) return false;
    // A school's proxy cannot reach a server on this machine.
    if (host == "localhost" || host == "127.0.0.1" || host == "[::1]") {
        curl_easy_setopt(handle_.get(), CURLOPT_PROXY, "");
    }
    // A user name or password of ".." must not take away the segment before it.
    curl_easy_setopt(handle_.get(), CURLOPT_PATH_AS_IS, 1L);
    // This one holds for redirects too.
    return curl_easy_setopt(handle_.get(), CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
           curl_easy_setopt(handle_.get(), CURLOPT_URL, url.c_str()) == CURLE_OK;
}

bool Transfer::setHeaders() {
    if (!std::ranges::all_of(request_.headers, isOneLine)) return false;
    // Keeps curl from adding a header of its own to a large upload.
    headers_.reset(curl_slist_append(nullptr, "Expect:"));
    if (!headers_) return false;
    for (const auto& line : request_.headers) {
        if (!curl_slist_append(headers_.get(), line.c_str())) return false;
    }
    curl_easy_setopt(handle_.get(), CURLOPT_HTTPHEADER, headers_.get());
    return true;
}

void Transfer::setLimits() {
    curl_easy_setopt(handle_.get(), CURLOPT_CONNECTTIMEOUT, secondsToConnect);
    curl_easy_setopt(handle_.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle_.get(), CURLOPT_LOW_SPEED_TIME, secondsOfSilence);
    curl_easy_setopt(handle_.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeLimit.count()));
    curl_easy_setopt(handle_.get(), CURLOPT_MAXREDIRS, maxRedirects);
    // Giving up on a name server must not block the frame until it answers.
    curl_easy_setopt(handle_.get(), CURLOPT_QUICK_EXIT, 1L);
}

// Only a GET follows redirects: a redirected POST loses its data, and would still end with status 200.
void Transfer::setMethod() {
    if (request_.method == Method::get) {
        curl_easy_setopt(handle_.get(), CURLOPT_FOLLOWLOCATION, 1L);
    } else {
        curl_easy_setopt(handle_.get(), CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request_.data.size()));
        curl_easy_setopt(handle_.get(), CURLOPT_POSTFIELDS, request_.data.data());
    }
}

std::size_t Transfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& body = static_cast<Transfer*>(transfer)->reply_.body;
    const auto length = size * count;
    if (body.size() + length > maxReplySize) return 0;
    body.append(bytes, length);
    return length;
}

}  // namespace zuvo::net
