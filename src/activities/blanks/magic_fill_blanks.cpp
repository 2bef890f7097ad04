/*
 * Runs a word-building round on a magic stage, where letters are dragged from six buttons into
 * words with one gap each. readEntry() checks the data, and the constructor sets up words, buttons
 * and the carried letter while the stage is closed. The first touches go to the stage; when it
 * opens, the buttons pop up, and the hint's last step opens the listener for play. From then on
 * began() hides a button's letter and hands a copy to the drag, and ended() passes it to fill() or
 * wrongAnswer(), with picked_ telling both which button it came from. Words, boards and bursts
 * share one index.
 */
#include "activities/blanks/magic_fill_blanks.h"

#include <algorithm>
#include <string_view>

#include "activities/common/activity_data.h"
#include "app/hud/activity_feedback.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

constexpr Colour brown{185, 132, 34};
constexpr Vec2 parked{5555, 5555};
constexpr int draggedZ = 50;
constexpr std::size_t buttonCount = 6;
constexpr std::string_view abcd = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view digitsInOrder = "0123456789";
constexpr float boardFaceReach = 46;  // how far right of its slot a board's face ends, less a margin

// Only three or four words get through readEntry(), so the second list stands for four.
std::vector<float> slotXs(std::size_t words) {
    return words == 3 ? std::vector<float>{400, 625, 850} : std::vector<float>{175, 375, 695, 895};
}

// How far left of its slot a word begins, by its number of letters: a four-letter word at slot 400
// starts at x = 310. Lengths other than three to five share the default.
int indent(std::size_t letters) {
    switch (letters) {
        case 3: return 80;
        case 4: return 90;
        case 5: return 95;
        default: return 56;
    }
}

// Each character of the text on its own, whatever the number of bytes in which it is written.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> split;
    for (const char byte : text) {
        // In UTF-8 a byte of the form 10xxxxxx continues the character before it, so it joins the
        // last entry. "é_" has three bytes and gives two entries. A continuation byte at the very
        // start has nothing to join and becomes an entry itself.
        if ((static_cast<unsigned char>(byte) & 0xC0) == 0x80 && !split.empty()) {
            split.back() += byte;
        } else {
            split.emplace_back(1, byte);
        }
    }
    return split;
}

MagicFillBlanksEntry readEntry(const ActivityKey& key, const ActivityData& data) {
    // The values come in a fixed order: the words, then their answers in the same order, then the
    // flag. Nine values make (9 - 1) / 2 = 4 words, and the answer of word i is value 4 + i.
    const std::vector<ActivityData> values = data.items();
    data.require(values.size() == 7 || values.size() == 9, "holds neither three nor four words");
    const std::size_t count = (values.size() - 1) / 2;
    MagicFillBlanksEntry entry{.anyOrder = values.back().flag(),
                               .letterSize = key == "NUMBER_0123" || key == "NUMBER_6789" ? 55 : 58};
    for (std::size_t i = 0; i < count; ++i) {
        entry.words.push_back(characters(values[i].text()));
        // addWords() depends on this: the blank it finds here is used later without a check for
        // null.
        values[i].require(std::ranges::count(entry.words.back(), "_") == 1, "has not exactly one blank");
        entry.answers.push_back(values[count + i].text());
        values[count + i].require(characters(entry.answers.back()).size() == 1, "is not a single letter");
    }
    // The search is for a substring, so it would also accept "12"; the check for a single
    // character above rules that out.
    entry.digits = std::ranges::all_of(entry.answers, [](const std::string& answer) {
        return digitsInOrder.find(answer) != std::string_view::npos;
    });
    return entry;
}

}  // namespace

ScenePtr Magic_FillBlanks::createScene(const ActivityKey& key, int /*count*/, Worksheet worksheet) {
    return makeScene<Magic_FillBlanks>(std::move(worksheet),
                                       readEntry(key, ActivityData("magic_fillBlanks.plist")[key]));
}

// Called while stage_ is still being built, so it may use hud_ and the entry but not the stage.
// The hint is wrapped in a lambda that runs later, when the members are there.
MagicShowLook Magic_FillBlanks::look(const MagicFillBlanksEntry& entry) {
    const bool three = entry.words.size() == 3;
    return {.title = entry.digits ? "Missing Numbers" : "Word Building",
            .titleSize = 75,
            .titleWait = 2.5,
            .titleStays = 1,
            .walkTarget = three ? Vec2{175, 170} : Vec2{512, 170},
            .lightsShown = !three,
            .hint = [this] { hint(); },
            .hintAt = 8.5,
            .listener = hud_.member(&StarCount::ownListener),
            .poses = MagicPoses::fillBlanks};
}

Magic_FillBlanks::Magic_FillBlanks(Worksheet worksheet, const MagicFillBlanksEntry& entry)
    : worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Magic_FillBlanks").slideGuideIn(670).z(100).hideCharacter()),
      stage_(add<MagicShowStage>(*this, look(entry))),
      drag_(draggedZ, Grip::centred) {
    // The order counts: the carried letter takes its first text from buttons_[0], so addButtons()
    // has to come before it. That text is only a placeholder, as began() sets a new one at each
    // pick.
    stage_.addSlots(slotXs(entry.words.size()));
    addWords(entry);
    addButtons(shuffledLetters(entry.answers, entry.digits));
    stage_.addFront();
    dragged_ =
        &add<Label>(buttons_[0].letter->text(), "arial.ttf", 75).at(parked).anchor({0.5f, 0}).z(draggedZ);
    dragged_->colour(brown);
    hud_.instructionLabel.hide();
    listen({.began = member(&Magic_FillBlanks::began),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&Magic_FillBlanks::ended)});
}

// The letters of each word pop up together, word after word; the answers wait on the blank, out of sight.
void Magic_FillBlanks::addWords(const MagicFillBlanksEntry& entry) {
    const std::vector<float> xs = slotXs(entry.words.size());
    const auto size = static_cast<float>(entry.letterSize);
    for (std::size_t i = 0; i < entry.words.size(); ++i) {
        Word& word = words_.emplace_back();
        for (const std::string& letter : entry.words[i]) {
            Label& label = add<Label>(letter, "arial", size).anchor({0, 0.5f}).scale(0).z(2);
            label.colour(brown).run(delay(0.2 * static_cast<double>(i)),
                                    scaleTo(0.5, 1).eased(ease::backOut));
            word.letters.push_back(&label);
            if (letter == "_") word.blank = &label;
        }
        // Each word gets its own hidden copy of all the answers, and takes says which of them it
        // accepts. Three words make nine copies; in a fixed order three of them are accepted, with
        // anyOrder all nine.
        for (std::size_t j = 0; j < entry.answers.size(); ++j) {
            Label& answer = add<Label>(entry.answers[j], "arial", size).anchor({0, 0.5f}).z(-1);
            answer.colour(brown);
            word.answers.push_back({&answer, j == i || entry.anyOrder});
        }
    }
    // Comes after all labels exist, whose widths it measures, and before they are placed, because
    // it may change those widths.
    fitWordsOnBoards();
    for (std::size_t i = 0; i < words_.size(); ++i) {
        Word& word = words_[i];
        auto x = static_cast<int>(xs[i]) - indent(word.letters.size());
        for (Label* letter : word.letters) {
            letter->at({static_cast<float>(x), 325});
            // The anchor is the left edge, so the next letter starts 2 past this one's end, cut to
            // a whole number: 320 + 30.6 + 2 becomes 352.
            x = static_cast<int>(static_cast<float>(x) + letter->size().width + 2);
        }
        // The blank has its place only now, after the loop above.
        for (Word::Answer& answer : word.answers) answer.label->at(word.blank->position());
    }
}

// A long word in a wide font would run past its board's face: then every word takes the size at which the
// longest one ends on its face, so that they all stay alike.
void Magic_FillBlanks::fitWordsOnBoards() {
    // Starting from 1 means that words are shrunk but never enlarged. A four-letter word has 90 +
    // 46 = 136 of room; if it is 170 wide with its gaps, the factor is 0.8 for all the words. The
    // answers shrink too, so that a placed letter matches its neighbours.
    float fits = 1;
    for (const Word& word : words_) {
        const std::vector<Label*>& letters = word.letters;
        float width = 2 * static_cast<float>(letters.size() - 1);
        for (const Label* letter : letters) width += letter->size().width;
        const auto room = static_cast<float>(indent(letters.size())) + boardFaceReach;
        fits = std::min(fits, room / width);
    }
    if (fits == 1) return;
    for (Word& word : words_) {
        for (Label* letter : word.letters) letter->fontSize(letter->fontSize() * fits);
        for (Word::Answer& answer : word.answers) answer.label->fontSize(answer.label->fontSize() * fits);
    }
}

// The others are each shown once and are never one of the answers: lowercase letters, or on a sheet of
// numbers digits, so that no letter lies among the numbers.
std::vector<std::string> Magic_FillBlanks::shuffledLetters(std::vector<std::string> letters, bool digits) {
    // The answers stay at the front and the fillers follow; the mixing is done in addButtons().
    // The loop below ends because at most four characters are struck out beforehand, which leaves
    // at least six of ten digits for the three places or fewer still open.
    const std::string_view others = digits ? digitsInOrder : abcd;
    std::vector<bool> used(others.size());
    for (const std::string& answer : letters) {
        // Only an answer of one byte that occurs in the list is struck out; others have no entry
        // in used.
        if (const std::size_t at = others.find(answer); answer.size() == 1 && at != std::string_view::npos) {
            used[at] = true;
        }
    }
    while (letters.size() < buttonCount) {
        const auto k = static_cast<std::size_t>(randomInt(0, static_cast<int>(others.size()) - 1));
        if (used[k]) continue;
        used[k] = true;
        letters.emplace_back(1, others[k]);
    }
    return letters;
}

void Magic_FillBlanks::addButtons(const std::vector<std::string>& letters) {
    std::array<std::size_t, buttonCount> order{0, 1, 2, 3, 4, 5};
    rng::reseedFromClock();
    // A Fisher-Yates shuffle: place m swaps with a random place from 0 to m. Button i then shows
    // letters[order[i]], so order[0] = 4 puts the fifth letter on the first button.
    for (int m = 5; m >= 1; --m) std::swap(order[rng::rand() % (m + 1)], order[m]);
    for (std::size_t i = 0; i < buttonCount; ++i) {
        Button& button = buttons_[i];
        button.button =
            &add<Sprite>("magic_option_button.png").at({130 + 153 * static_cast<float>(i), 85}).scale(0).z(0);
        // The letter is a child of the button and grows with it, yet has a scale of its own, by
        // which began() hides it alone.
        button.letter =
            &button.button->add<Label>(letters[order[i]], "arial", 75).at(button.button->size().centre());
    }
}

void Magic_FillBlanks::popButtons() {
    for (std::size_t i = 0; i < buttonCount; ++i) {
        // The buttons follow one another by 0.2 s: the first starts at 6.5 s, and the sixth is out
        // at 6.5 + 1.0 + 0.4 = 7.9 s.
        buttons_[i].button->run(delay(6.5 + 0.2 * static_cast<double>(i)),
                                scaleTo(0.4, 1).eased(ease::backOut));
    }
}

void Magic_FillBlanks::sayInstruction() {
    audio::play("select the right answer and complete the word.ogg");
}

// The hand runs along the letters and back, and then the child may play.
void Magic_FillBlanks::hint() {
    Sprite& hand = stage_.hand();
    hand.at(buttons_[0].button->position()).opacity(255);
    hand.run(moveTo(2, buttons_[5].button->position()), moveTo(2, buttons_[0].button->position()),
             place(parked), hud_.member(&StarCount::openOwnListener));
}

void Magic_FillBlanks::began(const Touch& touch) {
    // While the stage is closed a touch can only open it. Buttons and voice start just once, on
    // the touch for which open() returns true.
    if (stage_.closed()) {
        if (stage_.open(touch.point)) {
            popButtons();
            after(1.0, &Magic_FillBlanks::sayInstruction);
        }
        return;
    }
    if (dragging()) return;
    for (std::size_t i = 0; i < buttonCount; ++i) {
        Button& button = buttons_[i];
        if (button.placed || !button.letter->covers(touch.point)) continue;
        picked_ = i;
        // The letter is hidden in place and a copy travels, so a wrong answer needs only to scale
        // it back to 1.
        button.letter->scale(0);
        dragged_->text(button.letter->text()).at(touch.point);
        drag_.pickUp(*dragged_, touch);
        playTapSound();
        return;
    }
}

void Magic_FillBlanks::ended(const Touch&) {
    // Nothing was held, for instance because the touch began beside the letters, so this is no
    // wrong answer.
    if (!drag_.release()) return;
    const Rect carried = dragged_->box();
    for (Word& word : words_) {
        // All the answers of a word lie on its blank, so the first one's box stands for the blank.
        // A finished word has no answer left that takes a letter, and the search goes on to the
        // next word.
        if (!carried.meets(word.answers.front().label->box())) continue;
        for (Word::Answer& answer : word.answers) {
            // Texts are compared, not buttons, so if two words miss the same letter, either button
            // fits either word.
            if (answer.takes && answer.label->text() == dragged_->text()) return fill(word, *answer.label);
        }
    }
    wrongAnswer();
}

void Magic_FillBlanks::fill(Word& word, Label& answer) {
    buttons_[picked_].placed = true;
    answer.z(10);
    closeUp(word, answer);
    dragged_->at(parked);
    for (Word::Answer& each : word.answers) each.takes = false;
    word.whole = true;
    // The slot number comes from the word's place in memory, so word must be an element of words_
    // and not a copy.
    const auto slot = static_cast<std::size_t>(&word - words_.data());
    stage_.sparkle().at(stage_.slots()[slot].board->position()).restart();
    answer.run(scaleTo(0.2, 1.2f), scaleTo(0.2, 1));
    for (std::size_t l = 0; l < word.letters.size(); ++l) {
        word.letters[l]->run(delay(0.2 * static_cast<double>(l)), scaleTo(0.2, 1.2f), scaleTo(0.2, 1));
    }
    if (++placed_ == static_cast<int>(words_.size())) {
        audio::play("aabra ka daabra.ogg");
        // With four words the bursts come at 0.3, 1.1, 1.9 and 2.7 s, and 0.3 + 0.8 * 3 = 2.7 is
        // the delay given to finish().
        const auto bursts = static_cast<int>(words_.size());
        every(0.8, &Magic_FillBlanks::burstNextSlot, {.firstDelay = 0.3, .count = bursts});
        hud_.finish(0.3 + 0.8 * (bursts - 1));  // with the last burst
    } else {
        praiseAnswer();
    }
    stage_.stopPosing();
    stage_.walkingMagician().clearTracks().play("Tap").then("Tap_4");
    stage_.keepPosing(5);
}

// The letter takes the blank's place, and the letters after it close up to it.
void Magic_FillBlanks::closeUp(Word& word, const Label& answer) {
    word.blank->hide();
    // If the blank is 34 wide and the letter 20, the shift is -14 and the rest of the word moves
    // left; a letter wider than the blank pushes it right.
    const float shift = answer.size().width - word.blank->size().width;
    const auto after = std::ranges::find(word.letters, word.blank) + 1;
    for (auto letter = after; letter != word.letters.end(); ++letter) {
        (*letter)->at((*letter)->position() + Vec2{shift, 0});
    }
}

void Magic_FillBlanks::wrongAnswer() {
    // Undoes the pick: the copy is parked and the button shows its letter again. As placed was not
    // set, it can be dragged once more.
    dragged_->at(parked);
    buttons_[picked_].letter->scale(1);
    hud_.wrongAnswer();
    stage_.walkerRefuses();
    stage_.stopPosing();
    stage_.keepPosing(4);
}

void Magic_FillBlanks::burstNextSlot() {
    // Moves on by one slot per call. The timer in fill() is limited to the number of words, which
    // is also the number of slots, so the index stays in range.
    stage_.slots()[bursts_++].burst->restart();
}

}  // namespace zuvo
