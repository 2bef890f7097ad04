// One play of one worksheet, from the moment the dispatcher opens it until its star screen: which worksheet
// it is and where it stands in its subtopic, what the child has done so far, the two touch holds, and the
// state that finishing puts it in. The activity owns it; its HUD and its star screen show it and act on it. A
// worksheet of several screens (a key list, the levels of the missing numbers) goes on from one screen's
// activity to the next (`continued`).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/hud/worksheet_run.h"
#include "engine/scene/layer.h"

namespace zuvo {

class Worksheet {
public:
    // A play that no row of the table opened, as `open-class` or a test does: it has no number, and the star
    // screen records nothing of it.
    Worksheet() = default;

    // Worksheet `number` of the table, opened from a subtopic whose worksheets are `subtopic`, in order.
    Worksheet(int number, std::vector<int> subtopic);

    Worksheet(Worksheet&& other) noexcept;
    Worksheet& operator=(Worksheet&&) = delete;
    ~Worksheet();

    // What goes on in the next screen of the same worksheet: which it is and what the child has done. The
    // holds, the play timers and the finished state stay with the screen that had them.
    Worksheet continued() const;

    // ---- Which worksheet

    std::optional<int> number() const { return number_; }
    const std::vector<int>& subtopic() const { return subtopic_; }
    std::optional<std::size_t> placeInSubtopic() const;  // from 0
    std::optional<int> nextInSubtopic() const;           // none after the last

    // ---- What the child has done

    const WorksheetRun& progress() const { return run_; }
    void countError();  // nothing counts once the play is finished
    void copyErrors(int count);
    void clearErrors() { run_.errors = 0; }
    void countSecond();  // a second of play, spent from the time that the child has left
    void playFree() { run_.freePlay = true; }

    // ---- The screen that it plays on, which the HUD names when it is built

    void playOn(Layer& activity, std::string instructionKey);

    // The two touch holds. Once the play is finished, neither opens again.
    void allInput(bool on);             // the global gate; it opens again when this screen's activity is gone
    void openAllInputWhileFinishing();  // the gate, also once the play is finished
    void ownListener(bool on);          // the activity's own listener alone; menus and buttons go on

    // A timer of the play, such as a spawner or a hint, that finishing cancels: `node` keeps it, named by
    // `operation`. A node that is gone by then is passed over.
    void endsWithPlay(Node& node, Operation operation);

    // The goal is reached, or the play is given up: the activity's listener closes for good, and every
    // timer that ends with the play is cancelled. True for the first call alone.
    bool finish();
    bool finished() const { return finished_; }

private:
    struct PlayTimer {
        Node* node;
        std::weak_ptr<const void> alive;
        Operation operation;
    };

    std::optional<int> number_;
    std::vector<int> subtopic_;
    WorksheetRun run_;
    Layer* activity_ = nullptr;
    std::vector<PlayTimer> playTimers_;
    std::optional<unsigned> gateClosedAt_;  // the switch's count when this play closed it
    bool finished_ = false;
};

}  // namespace zuvo
