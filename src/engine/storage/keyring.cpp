#include "engine/storage/keyring.h"

#include <libsecret/secret.h>

#include <chrono>
#include <future>
#include <thread>

namespace zuvo::keyring {
namespace {

using Answer = std::optional<std::string>;

constexpr auto patience = std::chrono::seconds(2);
constexpr const char* attribute = "purpose";
constexpr const char* purpose = "password-key";

const SecretSchema schema{
    "PelvoniZuvo.Key", SECRET_SCHEMA_NONE, {{attribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

Answer ask(const std::string& offer) {
    GError* error = nullptr;
    if (gchar* found = secret_password_lookup_sync(&schema, nullptr, &error, attribute, purpose, nullptr)) {
        std::string text = found;
        secret_password_free(found);
        return text;
    }
    const bool mayStore = !error && !offer.empty();
    g_clear_error(&error);
    if (mayStore &&
        secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Pelvoni Zuvo", offer.c_str(), nullptr,
                                   nullptr, attribute, purpose, nullptr)) {
        return offer;
    }
    return {};
}

// Not `std::async`: its future would wait for a stuck keyring when the app ends.
std::future<Answer> startAsking(const std::string& offer) {
    std::packaged_task<Answer(const std::string&)> task(ask);
    auto answer = task.get_future();
    std::thread(std::move(task), offer).detach();
    return answer;
}

}  // namespace

std::optional<std::string> fetch(const std::string& offer) {
    static Answer known;
    static std::future<Answer> question;
    if (known) return known;

    // A question left over from an earlier call may be waiting for the user to unlock the keyring.
    // Its answer still counts, but it is not waited for a second time.
    const bool leftOver = question.valid();
    if (!leftOver) question = startAsking(offer);
    const auto wait = leftOver ? std::chrono::seconds(0) : patience;
    if (question.wait_for(wait) == std::future_status::ready) known = question.get();
    return known;
}

}  // namespace zuvo::keyring
