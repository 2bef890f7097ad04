/*
 * Reads a set of sentences and option words, refuses a set that could not be completed, and runs
 * the game of dragging words onto blanks. The state that matters is texts_, the sentences as they
 * now read: nextWord() derives blanks_ from it and places the markers, with blank k and marker k
 * sharing an index. A touch goes through pick() and release(), which looks for a marker under the
 * word, asks madeText() whether the word reads right there, and ends in fill() or refuse(). After
 * a fill the layout is rebuilt only a second later, so until then blanks_ still lists the filled
 * blank, and its parked marker keeps it from being hit.
 */
#include "activities/blanks/fill_the_blank.h"

#include <fmt/core.h>

#include <map>
#include <utility>

#include "activities/common/item.h"
#include "app/hud/activity_feedback.h"
#include "engine/audio/audio.h"

namespace zuvo {
namespace {

constexpr std::size_t mostSentences = 30;
constexpr std::size_t mostOptions = 30;
// This is also the number of markers the constructor creates, so a set the reader accepts cannot
// run out of them.
constexpr std::size_t mostBlanks = 30;
constexpr Vec2 offScreen{10000, 10000};
constexpr float firstRow = 620;
constexpr float rowStep = 150;
constexpr float sentenceX = 250;
constexpr Seconds afterARightDrop = 1.0;
const std::string sentenceFont = "KGBrokenVesselsSketch.ttf";

// Rows go down the screen as y falls: row 0 stands at 620, row 2 at 620 - 300 = 320.
float rowY(std::size_t row) {
    return firstRow - rowStep * static_cast<float>(row);
}

// The runs of '_' of a text, as (start, length), from left to right.
std::vector<std::pair<std::size_t, std::size_t>> runsOf(const std::string& text) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    // In "a __ b_" this finds (2, 2) and (6, 1). The last run has nothing after it, so
    // find_first_not_of gives npos and the minimum turns that into the text's size, 7; the next
    // search from there ends the loop.
    for (std::size_t at = text.find('_'); at != std::string::npos; at = text.find('_', at)) {
        const std::size_t end = std::min(text.find_first_not_of('_', at), text.size());
        runs.emplace_back(at, end - at);
        at = end;
    }
    return runs;
}

}  // namespace

WordBlanksEntry readWordBlanksEntry(const ActivityData& data) {
    WordBlanksEntry entry;
    const ActivityData questions = data["Question"];
    questions.require(questions.size() <= mostSentences, "has more sentences than the screen holds");
    // A balance for each word: blanks count it up, options count it down. Two blanks for "cat" and
    // one such option leave 1, which is refused; a word that no blank wants ends at -1 and is
    // allowed as a distractor.
    std::map<std::string, int> wordsWanted;
    std::size_t blanks = 0;
    for (std::size_t k = 1; k <= questions.size(); ++k) {
        // The keys are numbered from 1, not 0: Word1, Word2 and so on, and likewise Answer1 for
        // the options.
        const ActivityData question = questions[fmt::format("Word{}", k)];
        WordBlanksEntry::Sentence sentence{
            .fontSize = question["LabelSize"].integerWithin(visibleAtLeast, 200),
            .withBlanks = question["LabelWithBlank"].text(),
            .answer = question["LabelAnswer"].text()};
        // Sizes are compared in bytes and first, so that the loop may index both strings. Once
        // they agree, a run's start and length also cut the missing word out of the answer.
        bool agrees = sentence.answer.size() == sentence.withBlanks.size();
        for (std::size_t at = 0; agrees && at < sentence.answer.size(); ++at) {
            agrees = sentence.withBlanks[at] == '_' || sentence.withBlanks[at] == sentence.answer[at];
        }
        question.require(agrees, "has an answer that differs from its sentence outside the blanks");
        for (const auto& [start, length] : runsOf(sentence.withBlanks)) {
            ++wordsWanted[sentence.answer.substr(start, length)];
            ++blanks;
        }
        entry.sentences.push_back(std::move(sentence));
    }
    questions.require(blanks > 0, "has no blank");
    questions.require(blanks <= mostBlanks, "has more blanks than the screen holds");

    const ActivityData options = data["Option"];
    options.require(options.size() <= mostOptions, "has more options than the screen holds");
    for (std::size_t k = 1; k <= options.size(); ++k) {
        const ActivityData option = options[fmt::format("Answer{}", k)];
        entry.options.push_back({.fontSize = option["AnswerSize"].integerWithin(visibleAtLeast, 200),
                                 .word = option["AnswerLabel"].text(),
                                 .home = {option["PosX"].real(), option["PosY"].real()}});
        --wordsWanted[entry.options.back().word];
    }
    // A right word leaves the screen, so each blank needs an option of its own.
    options.require(std::ranges::all_of(wordsWanted, [](const auto& wanted) { return wanted.second <= 0; }),
                    "lacks the word of a blank");
    return entry;
}

ScenePtr Fill_The_Blank::createScene(const ActivityKey& key, Worksheet worksheet) {
    return makeScene<Fill_The_Blank>(std::move(worksheet),
                                     readWordBlanksEntry(ActivityData("Fill_The_Blank.plist")[key]));
}

// hud_ gets the member worksheet_ because the parameter has been moved from by then. Members are
// built in the order of their declaration, so worksheet_ must stay declared ahead of hud_.
Fill_The_Blank::Fill_The_Blank(Worksheet worksheet, WordBlanksEntry entry)
    : entry_(std::move(entry)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "FillBlanks").z(100).hideCharacter()),
      measure_(add<Label>("", sentenceFont, 50).at(offScreen)),
      underscore_(add<Label>("_", sentenceFont, 80).colour(colourOnDark()).outline(colours::white, 5)) {
    add<Sprite>("Fill_in_the_Blanck_bg_4.png").at(frame::centre);
    underscore_.anchor({0, 0.5}).at(offScreen);
    // The markers stay hidden and serve only as areas to drop on. They are made once and moved
    // about by nextWord().
    for (std::size_t k = 0; k < mostBlanks; ++k) {
        markers_.push_back(&add<Sprite>("close_Dummy.png").at(offScreen).z(5000).hide());
    }
    for (std::size_t row = 0; row < entry_.sentences.size(); ++row) {
        const WordBlanksEntry::Sentence& sentence = entry_.sentences[row];
        add<Label>("*", "GROBOLD.ttf", 100)
            .outline(colours::white, 5)
            .anchor({0.5, 0.75})
            .at({200, rowY(row)});
        texts_.push_back(sentence.withBlanks);
        sentenceLabels_.push_back(
            &add<Label>(sentence.withBlanks, sentenceFont, static_cast<float>(sentence.fontSize))
                 .anchor({0, 0.5})
                 .at({sentenceX, rowY(row)}));
    }
    // Needs the texts and sentence labels made above, and must run before the title, which reads
    // the number of blanks to choose between singular and plural.
    nextWord();
    // Any taller, and its capitals reach under the HUD's tab.
    add<Label>(blanks_.size() == 1 ? "Fill in the blank" : "Fill in the blanks", "EraserDust.ttf", 54)
        .colour({255, 255, 0})
        .outline(colours::black, 5)
        .at({512, 700});
    for (const WordBlanksEntry::Option& option : entry_.options) {
        Label& label = add<Label>(option.word, "cars.png", static_cast<float>(option.fontSize))
                           .colour(colourOnDark())
                           .outline(colours::black, 5)
                           .at(option.home);
        // release() and fill() work on references into options_, so the vector must not grow once
        // play has begun.
        options_.push_back({label, option.word, option.home});
    }
    listen({.began = member(&Fill_The_Blank::pick),
            .moved = [this](const Touch& touch) { drag_.follow(touch); },
            .ended = member(&Fill_The_Blank::release)});
    after(1.5, &Fill_The_Blank::sayInstruction);
}

// Every open blank gets a marker over its middle, the last blank of a sentence too.
void Fill_The_Blank::nextWord() {
    // Numbers shift when a blank is gone: with the first of three filled, the old blanks 1 and 2
    // become 0 and 1. Parking all markers first keeps marker 2 from staying behind over a blank
    // that is no longer listed.
    blanks_.clear();
    for (Sprite* marker : markers_) marker->at(offScreen);
    for (std::size_t row = 0; row < texts_.size(); ++row) {
        const float size = static_cast<float>(entry_.sentences[row].fontSize);
        underscore_.fontSize(size);
        measure_.fontSize(size);
        for (const auto& [start, length] : runsOf(texts_[row])) {
            // A sentence label is anchored at its left edge, so widths add up from its x. With 120
            // of text before the blank and three underscores 20 wide, the middle lies at 250 + 120
            // + 30 = 400.
            const float before = measure_.text(texts_[row].substr(0, start)).size().width;
            const float run = underscore_.size().width * static_cast<float>(length);
            const Vec2 origin = sentenceLabels_[row]->position();
            markers_.at(blanks_.size())->at({origin.x + before + run / 2, origin.y});
            blanks_.push_back({row, start, length, entry_.sentences[row].answer.substr(start, length)});
        }
    }
}

void Fill_The_Blank::sayInstruction() {
    audio::play("select the right answer and fill the blanks.ogg");
}

void Fill_The_Blank::pick(const Touch& touch) {
    // One word at a time: a further touch is ignored while a word is held.
    if (drag_.held()) return;
    for (Option& option : options_) {
        if (option.used || !option.label.box().contains(touch.point)) continue;
        // A word caught on its way home stays with the finger.
        option.label.stopActions();
        option.label.run(scaleTo(0.1, 1.1), scaleTo(0.1, 1.0));
        drag_.pickUp(option.label, touch);
        audio::play("Tap Button.ogg");
        return;
    }
}

void Fill_The_Blank::release(const Touch& touch) {
    // The word is moved to the touch's last point first, so that the drop is judged where the
    // finger left it.
    drag_.follow(touch);
    const std::optional<Dropped> dropped = drag_.release();
    if (!dropped) return;
    // Only labels of options_ are ever picked up, so this search by address finds its option.
    Option& option =
        *std::ranges::find(options_, &dropped->node, [](Option& it) -> Node* { return &it.label; });
    // If the word touches several markers, the first blank that accepts it wins. The length has to
    // match in bytes, as one underscore stands for one byte.
    for (std::size_t k = 0; k < blanks_.size(); ++k) {
        const Blank& blank = blanks_[k];
        if (!markers_[k]->box().meets(option.label.box()) || option.word.size() != blank.length) continue;
        if (auto made = madeText(blank, option.word)) return fill(option, k, std::move(*made));
    }
    refuse(option, dropped->homeZ);
}

// The sentence with the word written over the blank, when some sentence reads so with its other blanks
// still open.
std::optional<std::string> Fill_The_Blank::madeText(const Blank& blank, const std::string& word) const {
    std::string made = texts_[blank.sentence];
    made.replace(blank.start, blank.length, word);
    for (const WordBlanksEntry::Sentence& sentence : entry_.sentences) {
        if (sentence.answer.size() != made.size()) continue;
        std::string masked = sentence.answer;
        for (std::size_t at = 0; at < made.size(); ++at) {
            if (made[at] == '_') masked[at] = '_';
        }
        if (masked == made) return made;
    }
    return std::nullopt;
}

// The word is as long as its blank, so the starts of the other blanks in this row stay valid until
// nextWord() runs. Marker and word are parked at once, since the delayed layout would leave the
// blank open to a second drop. The check for the end reads texts_, which is already up to date,
// and not blanks_, which is not.
void Fill_The_Blank::fill(Option& option, std::size_t blank, std::string made) {
    const std::size_t row = blanks_[blank].sentence;
    markers_[blank]->at(offScreen);
    option.label.at(offScreen);
    option.used = true;
    sentenceLabels_[row]->text(made);
    texts_[row] = std::move(made);
    after(afterARightDrop, &Fill_The_Blank::nextWord);
    praiseAnswer();
    // Done when no blank is left anywhere, however quickly the last ones were filled.
    if (std::ranges::none_of(texts_,
                             [](const std::string& text) { return text.find('_') != std::string::npos; })) {
        hud_.finish(afterARightDrop);
    }
}

void Fill_The_Blank::refuse(Option& option, int homeZ) {
    // The option is not marked as used, so it can be picked again, even while it glides.
    option.label.z(homeZ).stopActions();
    option.label.run(moveTo(0.3, option.home));
    hud_.wrongAnswer();
}

}  // namespace zuvo
