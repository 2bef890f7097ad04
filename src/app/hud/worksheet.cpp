/*
 * Keeps the state of one play and guards its end. Counts and touch holds pass through here so that
 * finish, which works once, can freeze the errors, close the activity's listener and cancel the
 * registered timers. The input gate is shared by the whole app, so the worksheet notes the
 * switch's count when it closes the gate, and the destructor reopens it only if that count still
 * stands.
 */
#include "app/hud/worksheet.h"

#include <algorithm>
#include <utility>

#include "app/shared_state/shared_state.h"
#include "engine/input/input.h"

namespace zuvo {

Worksheet::Worksheet(int number, std::vector<int> subtopic)
    : number_(number), subtopic_(std::move(subtopic)) {}

Worksheet::Worksheet(Worksheet&& other) noexcept
    : number_(other.number_),
      subtopic_(std::move(other.subtopic_)),
      run_(std::move(other.run_)),
      activity_(other.activity_),
      playTimers_(std::move(other.playTimers_)),
      gateClosedAt_(std::exchange(other.gateClosedAt_, std::nullopt)),
      finished_(other.finished_) {}

// Where this play closed the gate and nobody has set it since, the gate ends with this screen.
Worksheet::~Worksheet() {
    if (gateClosedAt_ == input::switchings()) input::setEnabled(true);
}

Worksheet Worksheet::continued() const {
    Worksheet next;
    next.number_ = number_;
    next.subtopic_ = subtopic_;
    // The instruction key is left empty; playOn sets it for the next screen.
    next.run_ = {.errors = run_.errors, .seconds = run_.seconds, .freePlay = run_.freePlay};
    return next;
}

std::optional<std::size_t> Worksheet::placeInSubtopic() const {
    const auto place = std::ranges::find(subtopic_, number_.value_or(0));
    if (!number_ || place == subtopic_.end()) return std::nullopt;
    return static_cast<std::size_t>(place - subtopic_.begin());
}

std::optional<int> Worksheet::nextInSubtopic() const {
    const auto place = placeInSubtopic();
    if (!place || *place + 1 >= subtopic_.size()) return std::nullopt;
    return subtopic_[*place + 1];
}

void Worksheet::countSecond() {
    // Not tied to finished_: seconds run on until the star screen shows.
    ++run_.seconds;
    spendPlaySecond();
}

void Worksheet::countError() {
    if (!finished_) ++run_.errors;
}

void Worksheet::copyErrors(int count) {
    if (!finished_) run_.errors = count;
}

void Worksheet::playOn(Layer& activity, std::string instructionKey) {
    activity_ = &activity;
    run_.instructionKey = std::move(instructionKey);
}

void Worksheet::allInput(bool on) {
    // Only opening is refused; closing still works after the finish, and completeNow relies on it.
    if (on && finished_) return;
    input::setEnabled(on);
    // Read after the switch, so that the noted count includes this closing.
    gateClosedAt_ = on ? std::nullopt : std::optional{input::switchings()};
}

void Worksheet::openAllInputWhileFinishing() {
    input::setEnabled(true);
    gateClosedAt_.reset();
}

void Worksheet::ownListener(bool on) {
    if (activity_) activity_->setListening(on);
}

void Worksheet::endsWithPlay(Node& node, Operation operation) {
    playTimers_.push_back({&node, node.lifetime(), operation});
}

bool Worksheet::finish() {
    if (std::exchange(finished_, true)) return false;
    if (activity_) activity_->closeListener();
    for (const PlayTimer& timer : playTimers_) {
        // The raw pointer may outlive its node, so the lifetime is checked before the node is
        // touched.
        if (!timer.alive.expired()) timer.node->cancel(timer.operation);
    }
    playTimers_.clear();
    return true;
}

}  // namespace zuvo
