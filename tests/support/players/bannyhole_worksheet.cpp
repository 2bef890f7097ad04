#include "activities/character_worksheets/bannyhole_worksheet.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

void tapWindow(Harness& app, Answer answer) {
    const Node* item = app.screen<bannyhole_worksheet>().popUp();
    if (!item || !item->shown()) return;
    if ((item->opacity() == WindowEntry::rightTag) == (answer == Answer::right)) app.tap(*item);
}

const bool joined = addPlayer("bannyhole_worksheet", {tapWindow});

}  // namespace
}  // namespace zuvo
