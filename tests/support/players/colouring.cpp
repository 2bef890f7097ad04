#include "activities/creative/alphabet_color_fill.h"
#include "activities/creative/color_fill.h"
#include "support/harness/player.h"

namespace zuvo {
namespace {

// A child picks a colour, scribbles across the picture once, and then presses Done.
template <class Page>
void colourThenFinish(Harness& app, Answer answer, auto chooseColour, Vec2 scribbleFrom, Vec2 scribbleTo) {
    static std::weak_ptr<const void> coloured;  // not its address, which a later page may take
    if (answer == Answer::wrong) return;
    auto& page = app.screen<Page>();
    if (coloured.lock() != page.lifetime().lock()) {
        coloured = page.lifetime();
        app.tap(chooseColour(page));
        return app.drag(scribbleFrom, scribbleTo, 10);
    }
    for (const Node* done : app.shown("Setting_Panal_Done.png")) app.tap(*done);
}

void colourPicture(Harness& app, Answer answer) {
    colourThenFinish<Color_Fill>(app, answer, [](Color_Fill& page) -> const Node& { return page.pencil(4); },
                                 {300, 380}, {750, 380});
}

void colourLetter(Harness& app, Answer answer) {
    colourThenFinish<Alphabet_ColorFill>(
        app, answer, [](Alphabet_ColorFill& page) -> const Node& { return page.button(2); }, {200, 450},
        {800, 450});
}

const bool joined = addPlayer("Color_Fill", {colourPicture, Scoring::freePlay}) &&
                    addPlayer("Alphabet_ColorFill", {colourLetter, Scoring::freePlay});

}  // namespace
}  // namespace zuvo
