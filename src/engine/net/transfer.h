// One request on its way: curl's handle, with the app's rules set on it, and the bytes that have arrived.
// For use inside this folder only.
#pragma once

#include <curl/curl.h>

#include <memory>

#include "engine/net/net.h"

namespace zuvo::net {

class Transfer {
public:
    explicit Transfer(Request request);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    // A request that cannot be sent ends at once, without a reply.
    void start(CURLM* client);
    void end(CURLcode result);

    bool ended() const { return ended_; }
    const Reply& reply() const { return reply_; }
    std::size_t received() const { return reply_.body.size(); }
    std::size_t expected() const;

private:
    bool setAddress();
    bool setHeaders();
    void setLimits();
    void setMethod();
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    Request request_;
    Reply reply_;
    bool ended_ = false;
    CURLM* client_ = nullptr;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace zuvo::net
