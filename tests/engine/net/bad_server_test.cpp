// Servers that the client must give up on: one that never answers, and one that cannot prove who it is.
#include <httplib.h>
#include <openssl/x509.h>

#include <future>
#include <thread>

#include "demo_server/school_on_loopback.h"

namespace zuvo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Runs a server on a free port for as long as it lives.
class Serving {
public:
    explicit Serving(httplib::Server& server)
        : server_(server),
          port_(server.bind_to_any_port("127.0.0.1")),
          thread_([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Serving() { server_.stop(); }

    std::string url(const std::string& scheme) const {
        return scheme + "://127.0.0.1:" + std::to_string(port_);
    }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

// For the right address and in date, but vouched for by nobody.
struct SelfSigned {
    SelfSigned() {
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        X509_sign(certificate.get(), key.get(), EVP_sha256());
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

using BadServer = SchoolOnLoopback;

TEST_F(BadServer, SilenceEndsAsNoReply) {
    std::promise<void> clientHasLeft;
    httplib::Server silent;
    silent.Get("/", [&](const auto&, auto&) { clientHasLeft.get_future().wait_for(10s); });
    const Serving serving(silent);

    EXPECT_EQ(ask({.url = serving.url("http"), .timeLimit = 200ms}).status, net::noReply);
    clientHasLeft.set_value();
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("Timeout")));
}

TEST_F(BadServer, ACertificateThatNobodyVouchesForIsRefused) {
    const SelfSigned identity;
    httplib::SSLServer impostor(identity.certificate.get(), identity.key.get());
    const Serving serving(impostor);

    EXPECT_EQ(ask({.url = serving.url("https")}).status, net::noReply);
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("certificate")));
}

}  // namespace
}  // namespace zuvo
