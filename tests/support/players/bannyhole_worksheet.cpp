/*
 * Taps the item that has popped up if its kind fits the wanted answer; with none, a hidden one or
 * the other kind, the move passes untouched.
 */
#include "activities/character_worksheets/bannyhole_worksheet.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

void tapWindow(Harness& app, Answer answer) {
    const bannyhole_worksheet& screen = app.screen<bannyhole_worksheet>();
    const Node* item = screen.popUp();
    if (!item || !item->shown()) return;
    if (screen.popUpIsRight() == (answer == Answer::right)) app.tap(*item);
}

const bool joined = addPlayer("bannyhole_worksheet", {tapWindow});

}  // namespace
}  // namespace zuvo
