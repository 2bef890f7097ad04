/*
 * Checks the levels of a key and plays one of them on a layer that the screen owns. Boards and
 * options are built first; then each touch carries a copy of an option, and the drop fills a "?"
 * or gives the option back. When `blanksLeft_` reaches zero, the boards flash and the run either
 * completes or moves to its next level. `run_` is shared with the screen, whose callback reads the
 * level from it when it builds the next scene.
 */
#include "activities/numbers/missing_number_game.h"

#include <fmt/core.h>
#include <algorithm>

#include "activities/common/shuffle.h"
#include "activities/numbers/text_on_face.h"
#include "app/hud/activity_feedback.h"
#include "app/hud/star_count.h"
#include "app/shared_state/sound.h"

namespace zuvo {
namespace {

constexpr Vec2 parked{5555, 5555};
constexpr int carriedZ = 50;
constexpr const char* font = "debussy.ttf";
constexpr std::size_t mostBlanks = 5;
constexpr float belowTheFrame = -200;  // where the buttons wait to rise

std::vector<std::string> texts(const ActivityData& list) {
    std::vector<std::string> all;
    for (const ActivityData& item : list.items()) all.push_back(item.text());
    return all;
}

MissingNumberLevel readLevel(const ActivityData& data, std::size_t mostOptions) {
    const ActivityData question = data["Question"];
    const ActivityData options = data["Options"];
    MissingNumberLevel level{
        .boards = texts(question["Numbers"]),
        .boardFontSize = question["Font_Size"].integerWithin(visibleAtLeast, visibleAtMost),
        .options = texts(options["Numbers"]),
        .optionFontSize = options["Font_Size"].integerWithin(visibleAtLeast, visibleAtMost)};
    const std::size_t boards = level.boards.size();
    question["Numbers"].require(boards >= 2 && boards <= 4, "holds other than two to four boards");
    options["Numbers"].require(level.options.size() >= boards && level.options.size() <= mostOptions,
                               "holds fewer options than boards, or more than the row holds");

    // Only the number of entries in Answer_Index counts; the answers themselves are the board
    // texts at the missing places. Missing_Index may list more places than that, and the extra
    // ones are ignored.
    const std::size_t blanks = options["Answer_Index"].size();
    const ActivityData places = question["Missing_Index"];
    places.require(blanks >= 1 && blanks <= mostBlanks && places.size() >= blanks,
                   "names too few places for its blanks");
    for (std::size_t i = 0; i < blanks; ++i) {
        // The data counts places from 1 and the level from 0, so a 3 becomes 2.
        const int place = places[i].integerWithin(1, static_cast<int>(boards)) - 1;
        // A place named twice would count as two blanks but show one "?", so `blanksLeft_` would
        // never reach zero.
        places[i].require(std::ranges::find(level.blanks, place) == level.blanks.end(),
                          "names a place twice");
        level.blanks.push_back(place);
    }

    // Each blank needs an option of its own that fits it.
    std::vector<std::string> left = level.options;
    // A placed option is used up, so each match is struck from the copy. With boards 3, 5, 5, the
    // last two blank, and options 5, 2, 8, the first blank takes the 5 and the second finds none,
    // so the level is refused.
    for (const int place : level.blanks) {
        const auto fitting = std::ranges::find(left, level.boards[place]);
        options["Numbers"].require(fitting != left.end(), "offers no option for a blank");
        left.erase(fitting);
    }
    return level;
}

}  // namespace

std::vector<MissingNumberLevel> readMissingNumberLevels(const ActivityData& data, std::size_t mostOptions) {
    std::vector<MissingNumberLevel> levels;
    // The size sets the names that are read: three entries must be Level_1, Level_2 and Level_3,
    // without a gap.
    for (std::size_t number = 1; number <= data.size(); ++number) {
        levels.push_back(readLevel(data[fmt::format("Level_{}", number)], mostOptions));
    }
    data.require(!levels.empty(), "has no levels");
    return levels;
}

MissingNumberGame::MissingNumberGame(Layer& layer, StarCount& hud, const MissingNumberStage& stage,
                                     MissingNumberRun& run, const MissingNumberLevel& level, bool moreLevels,
                                     std::function<ScenePtr()> nextLevel)
    : layer_(layer),
      hud_(hud),
      stage_(stage),
      run_(run),
      moreLevels_(moreLevels),
      nextLevel_(std::move(nextLevel)),
      drag_(carriedZ, Grip::centred) {
    addBoards(level);
    addOptions(level, run.level == 1);
    carried_ = &layer.add<Label>("", font, level.optionFontSize)
                    .colour(stage.carriedColour)
                    .anchor({0.5, 0})
                    .at(parked)
                    .z(carriedZ);
    // The handlers hold `this`, so the game must stay at its address for as long as the layer
    // sends touches.
    layer.listen({.began = [this](const Touch& touch) { pickUp(touch); },
                  .moved = [this](const Touch& touch) { drag_.follow(touch); },
                  .ended = [this](const Touch& touch) { drop(touch); }});
}

void MissingNumberGame::addBoards(const MissingNumberLevel& level) {
    // The stage must return at least one place per board, as the loop indexes them unchecked.
    const std::vector<Vec2> places = stage_.boardPlaces(level.boards.size());
    for (std::size_t j = 0; j < level.boards.size(); ++j) {
        const bool blank = std::ranges::find(level.blanks, static_cast<int>(j)) != level.blanks.end();
        Label& number = layer_.add<Label>(blank ? "?" : level.boards[j], font, level.boardFontSize)
                            .colour(stage_.boardColour)
                            .at(places[j] + stage_.boardNumberOffset)
                            .z(2);
        Particles& burst =
            layer_.add<Particles>(stage_.particle).at(stage_.particlePlace(places[j])).z(10).stop();
        boards_.push_back({&number, level.boards[j], blank, &burst});
    }
    blanksLeft_ = static_cast<int>(level.blanks.size());
}

void MissingNumberGame::addOptions(const MissingNumberLevel& level, bool firstLevel) {
    std::vector<std::size_t> order(level.options.size());
    for (std::size_t j = 0; j < order.size(); ++j) order[j] = j;
    order = shuffled(order);
    const auto& row = stage_.row;
    const Seconds wait = firstLevel ? row.waitAtFirstLevel : 0;
    // `i` is the slot in the row and `order[i]` the option shown there. With the order 2, 0, 1,
    // the first slot shows option 2, and its label is stored in `options_[2]`; hence the resize
    // before the loop, which writes out of sequence.
    options_.resize(level.options.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const float x = row.firstX + row.step * static_cast<float>(i);
        // Buttons follow each other by 0.3 seconds. With a wait of 7, the third starts at 7.6, and
        // with `growAfter` at 1.2 its number grows at 8.8.
        const Seconds start = wait + 0.3f * static_cast<float>(i);
        layer_.add<Sprite>(row.picture)
            .at({x, belowTheFrame})
            .scale(row.scale)
            .z(1)  // over the stage's backdrop, which the screen adds after the game
            .run(delay(start), moveBy(0.4, {0, row.rise}).eased(ease::backOut));
        const std::string& text = level.options[order[i]];
        Label& number = layer_.add<Label>(text, font, level.optionFontSize + stage_.optionFontChange)
                            .colour(stage_.optionColour)
                            .at({x, row.numberY})
                            .scale(0)
                            .z(2);
        // The button is still below the frame, so the height at which it will come to rest is
        // passed instead.
        writeOnFace(number, belowTheFrame + row.rise);
        number.run(delay(start + row.growAfter), scaleTo(0.3, 1).eased(ease::backOut));
        options_[order[i]] = {&number, {x, row.numberY}};
    }
}

// One finger at a time, and the first number under it.
void MissingNumberGame::pickUp(const Touch& touch) {
    if (done_ || drag_.held()) return;
    for (std::size_t i = 0; i < options_.size(); ++i) {
        Label& number = *options_[i].number;
        if (!number.box().contains(touch.point)) continue;
        held_ = i;
        // The number may still be growing; its action would scale it back up while the copy is
        // being carried.
        number.stopActions();
        number.scale(0);
        carried_->text(number.text()).at(touch.point);
        drag_.pickUp(*carried_, touch);
        playTapSound();
        return;
    }
}

void MissingNumberGame::drop(const Touch&) {
    if (!drag_.release()) return;
    const Option& option = options_[held_];
    // Box and text are read before the copy is parked, since the box moves away with it.
    const Rect carried = carried_->box();
    const std::string text = carried_->text();
    carried_->at(parked);
    // The first board met, from the left, is the only one judged, even when the number also
    // touches its neighbour.
    const auto overlapped =
        std::ranges::find_if(boards_, [&](const Board& board) { return carried.meets(board.number->box()); });
    // Comparing texts lets either of two equal options fill the blank. The option's own label
    // keeps the scale of 0 from `pickUp`, so it is used up, and with `blank` cleared the board
    // takes nothing more.
    if (overlapped != boards_.end() && overlapped->blank && overlapped->answer == text) {
        overlapped->number->text(text);
        overlapped->blank = false;
        return fill(*overlapped);
    }
    option.number->scale(1);
    // Only a "?" judges: a number already shown takes nothing, and a drop between boards only returns.
    if (overlapped != boards_.end() && overlapped->blank) {
        hud_.wrongAnswer();
    }
}

void MissingNumberGame::fill(Board&) {
    praiseAnswer();
    if (--blanksLeft_ > 0) return;
    // Stops further pick-ups while the boards flash; unused options may still be in the row.
    done_ = true;
    sweep();
}

// Each board in turn grows and sparkles; a second after the last, the next level opens.
void MissingNumberGame::sweep() {
    Seconds at = 0.3f;
    for (const Board& board : boards_) {
        board.number->run(delay(at), scaleTo(0.3, 1.15).eased(ease::backOut),
                          scaleTo(0.3, 1).eased(ease::backIn));
        Particles* burst = board.burst;
        board.burst->run(delay(at), [burst] { burst->restart(); });
        at += 0.8f;
    }
    // The loop has added one step too many, so it is taken off. Three boards start at 0.3, 1.1 and
    // 1.9 seconds and leave `at` at 2.7; `endLevel` runs at 1.9, as the last board starts to grow.
    layer_.run(delay(at - 0.8f), [this] { endLevel(); });
}

void MissingNumberGame::endLevel() {
    if (!moreLevels_) return hud_.completeNow();
    // Must come before `openNextLevel`, as the screen's callback opens whatever level `run_` then
    // names. With three boards that happens 2.9 seconds into the sweep, after the last board has
    // shrunk back at 2.5.
    ++run_.level;
    layer_.run(delay(1.0), [this] { openNextLevel(); });
}

void MissingNumberGame::openNextLevel() {
    navigation::toActivity(nextLevel_);
}

}  // namespace zuvo
