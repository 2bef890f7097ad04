// The message box: above every scene, it outlives scene changes, takes all touches and does not stop the
// clock. Messages wait their turn. The back key closes it.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zuvo {

struct Message {
    std::string text;
    std::string title;

    bool operator==(const Message&) const = default;
};

void showMessage(const std::string& text, const std::string& title);

// With the buttons "Yes" and "No".
void askQuestion(const std::string& text, const std::string& title, std::function<void()> onYes);

std::optional<Message> shownMessage();
void dismissMessage();  // as "OK" or "No" does

}  // namespace zuvo
