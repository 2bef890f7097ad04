/*
 * Builds the river scene from a crossing that has been read and checked beforehand, then runs one
 * jump at a time. readCrossing turns the key into target, distractors and sounds, and throws
 * before there is a scene if the key does not fit. A touch goes through judge to jumpOnto, and
 * when the character lands isJumpValid leads on to standOn or sink. currentRow_ says which line
 * may be touched and how large the character is drawn. Input is shut when a jump begins and opened
 * again by standOn or sink, so two jumps cannot overlap.
 */
#include "activities/action/river_jump_view.h"

#include <charconv>

#include "activities/common/activity_data.h"
#include "app/hud/activity_character.h"
#include "app/shared_state/characters.h"
#include "app/worksheet_unavailable.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"

namespace zuvo {
namespace {

// Listed line by line, so addLineStones can walk through them with one running index. The widths
// below must add up to the number of places: 2 + 3 + 2 = 7.
constexpr std::array<Vec2, 7> linePlaces{
    {{635, 450}, {890, 369}, {410, 361}, {640, 290}, {874, 218}, {393, 211}, {626, 120}}};
constexpr std::array<int, 3> lineWidths{2, 3, 2};
constexpr Vec2 startPlace{893, 486};
constexpr Vec2 bank{320, 2};
constexpr int startTargetZ = 1;         // over the character, who stands at 0 until the last jump
constexpr Colour signInk{104, 58, 28};  // the sign's wood: white is lost on its pale face
// The character's scale before each line, after the last, and on the bank.
constexpr std::array<float, 5> rowScales{0.35F, 0.4F, 0.45F, 0.5F, 0.55F};
constexpr Seconds gestureRest = 3.9;

// The position is the item's number, and a key's first letter chooses it: capitals give 0 to 25,
// small letters 26 to 51. Reordering the list changes which word a key asks for, and wordSound
// relies on two of the positions.
const std::array<std::string, 52> words{
    "a",    "I",       "am",    "is",   "an",   "be",    "to",   "me",  "he",    "it",  "we",
    "by",   "in",      "on",    "up",   "at",   "my",    "if",   "us",  "so",    "of",  "or",
    "no",   "go",      "and",   "nor",  "for",  "as",    "From", "yet", "again", "but", "also",
    "than", "still",   "even",  "with", "till", "until", "like", "run", "did",   "eat", "how",
    "has",  "welcome", "sorry", "you",  "the",  "she",   "not",  "was"};

// A key of type 4 is a position in this list, and hindiSound maps the same positions to files, so
// the order must not change.
const std::array<std::string, 48> hindiLetters{
    "अ", "आ", "इ", "ई", "उ", "ऊं", "ऋ", "ए", "ऐ", "ओ", "औ", "अं", "अ:", "क",  "ख",  "ग",
    "घ", "च", "छ", "ज", "झ", "ट", "ठ", "ड", "ढ", "ण", "त", "थ", "द",  "ध",  "न",  "प",
    "फ", "ब", "भ", "म", "य", "र", "ल", "व", "श", "ष", "स", "ह", "क्ष", "त्र", "ज्ञ", "ञ"};

// The first group of files is numbered from 1, the second from 1 again at index 13: index 0 gives
// hindi_vovel_1, index 13 gives Hindi_kako_1 and index 46 gives Hindi_kako_34. Index 12 has no
// sound, and the last letter stands outside the run.
std::string hindiSound(int index) {
    if (index <= 8) return "hindi_vovel_" + std::to_string(index + 1) + ".ogg";
    if (index == 9) return "hindi_vovel_10.ogg";  // the list names none for it
    if (index <= 11) return "hindi_vovel_" + std::to_string(index + 1) + ".ogg";
    if (index == 12) return {};
    if (index <= 46) return "Hindi_kako_" + std::to_string(index - 12) + ".ogg";
    return "Hindi_kako_8.ogg";
}

// Two files differ from their words in case: "I" at 1 and "no" at 22. The others are the word as
// it is written in the list, so "From" keeps its capital.
std::string wordSound(int index) {
    if (index == 1) return "i.ogg";
    if (index == 22) return "No.ogg";
    return words.at(index) + ".ogg";
}

// The letters, digits or capitals that a distractor of the key's kind shows.
std::vector<std::string> charactersLike(char first) {
    // The cast matters: a char may be negative, and the character tests are undefined for such
    // values. What is neither a capital nor a small letter gives the digits.
    const char from = std::isupper(static_cast<unsigned char>(first))   ? 'A'
                      : std::islower(static_cast<unsigned char>(first)) ? 'a'
                                                                        : '0';
    const int count = from == '0' ? 10 : 26;
    std::vector<std::string> table;
    for (int index = 0; index < count; ++index) table.emplace_back(1, static_cast<char>(from + index));
    return table;
}

// The whole key must be the number. "12a" fails because parsing stops before its end, "-3" parses
// but is below zero, and an empty key is refused as well.
int numberIn(const std::string& key, int highest) {
    int value = -1;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (key.empty() || error != std::errc{} || end != key.data() + key.size() || value < 0 ||
        value > highest) {
        throw WorksheetUnavailable("the key \"" + key + "\" is not a number up to " +
                                   std::to_string(highest));
    }
    return value;
}

// Only the first character counts; whatever follows it in the key is not looked at here.
char letterIn(const std::string& key) {
    if (key.empty() || !std::isalpha(static_cast<unsigned char>(key[0]))) {
        throw WorksheetUnavailable("the key \"" + key + "\" does not begin with a letter");
    }
    return key[0];
}

void readPictures(RiverCrossing& crossing, const ActivityKey& key) {
    const ActivityData entry = ActivityData("RiverJump.plist")[key];
    // The hint is read first because every line is checked against it below.
    crossing.hintPicture = entry["Hint"].touchablePicture();
    // One draw fixes the order of every line.
    const bool turned = rng::arc4random() & 1;
    const std::array<const char*, 3> lines{"StonLine1", "StonLine2", "StonLine3"};
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const ActivityData line = entry[lines[row]];
        std::vector<std::string> pictures;
        for (int stone = 1; stone <= lineWidths[row]; ++stone) {
            pictures.push_back(line["Image" + std::to_string(stone)].touchablePicture());
        }
        // Moves the first picture to the end: a, b, c becomes b, c, a, and a pair changes places.
        // Each line has at least two pictures, so begin() + 1 is within the list.
        if (turned) std::rotate(pictures.begin(), pictures.begin() + 1, pictures.end());
        // Without a matching picture the line would have no right stone and could never be
        // crossed.
        line.require(std::ranges::find(pictures, crossing.hintPicture) != pictures.end(),
                     "has no stone with the \"Hint\" picture");
        crossing.linePictures[row] = std::move(pictures);
    }
}

// Fills only the fields that the type needs. Types 1, 2, 4 and 5 get tables of texts and sounds,
// indexed alike, which addLineStones and jumpOnto use; type 6 gets files for each line and leaves
// the tables empty.
RiverCrossing readCrossing(int type, const ActivityKey& key, bool phonic) {
    RiverCrossing crossing{.type = type, .targetText = key, .phonic = phonic};
    switch (type) {
        case 1: {
            const char letter = letterIn(key);
            // Both cases share the index, so "c" and "C" give 2. The case survives in itemTexts,
            // which makes the distractors small letters for a small target.
            crossing.targetIndex = std::toupper(static_cast<unsigned char>(letter)) - 'A';
            crossing.lastItemIndex = 25;
            crossing.firstUsed = crossing.targetIndex;
            crossing.itemTexts = charactersLike(letter);
            for (int index = 0; index <= 25; ++index) {
                const std::string capital(1, static_cast<char>('A' + index));
                crossing.itemSounds.push_back("Latter_" + capital + ".ogg");
            }
            if (phonic) {
                crossing.hintVoice =
                    "Latter_" + std::string(1, static_cast<char>('A' + crossing.targetIndex)) + "_phonic.ogg";
            }
            break;
        }
        case 2:
            // A number of any length; its first digit is the one that no distractor takes.
            crossing.targetIndex = numberIn(key, 100);
            crossing.lastItemIndex = 9;
            // For the key "42" the digit 4 is barred from the distractors, while targetIndex stays
            // 42 and so lies beyond the ten texts and sounds.
            crossing.firstUsed = key[0] - '0';
            crossing.itemTexts = charactersLike('0');
            for (const std::string& digit : crossing.itemTexts) crossing.itemSounds.push_back(digit + ".ogg");
            break;
        case 4:
            crossing.targetIndex = numberIn(key, 47);
            crossing.lastItemIndex = 47;
            crossing.firstUsed = crossing.targetIndex;
            crossing.itemTexts.assign(hindiLetters.begin(), hindiLetters.end());
            for (int index = 0; index <= 47; ++index) crossing.itemSounds.push_back(hindiSound(index));
            // The key was only a position, so the letter itself replaces it as the text to show.
            crossing.targetText = hindiLetters.at(crossing.targetIndex);
            break;
        case 5: {
            const char letter = letterIn(key);
            // "C" gives 2, which is "am"; "b" gives 1 + 26 = 27, which is "as".
            crossing.targetIndex =
                std::isupper(static_cast<unsigned char>(letter)) ? letter - 'A' : letter - 'a' + 26;
            crossing.lastItemIndex = 51;
            crossing.firstUsed = crossing.targetIndex;
            crossing.itemTexts.assign(words.begin(), words.end());
            for (int index = 0; index <= 51; ++index) crossing.itemSounds.push_back(wordSound(index));
            crossing.targetText = words.at(crossing.targetIndex);
            if (phonic) crossing.hintVoice = wordSound(crossing.targetIndex);
            break;
        }
        case 6: readPictures(crossing, key); break;
        default: throw WorksheetUnavailable("there is no river of type " + std::to_string(type));
    }
    return crossing;
}

// The font size of a word or a Hindi letter on a line stone, by its length in bytes.
float lineWordSize(const std::string& text) {
    // Bytes weigh Hindi more heavily, as each Devanagari code point takes three: "अ" has 3 and is
    // shown at 55, "ऊं" has 6 and is shown at 40, "क्ष" has 9 and is shown at 35.
    if (text.size() >= 8) return 35;
    if (text.size() == 7) return 30;
    if (text.size() >= 5) return 40;
    return 55;
}

}  // namespace

ScenePtr River_Jump_View::createScene(int type, const ActivityKey& key, bool phonic, Worksheet worksheet) {
    return makeScene<River_Jump_View>(std::move(worksheet), readCrossing(type, key, phonic));
}

// crossing_ is declared before usedItems_ and is therefore already filled when its texts are
// counted. Pictures have no texts, so their list of used items gets a single entry that is never
// consulted.
River_Jump_View::River_Jump_View(Worksheet worksheet, RiverCrossing crossing)
    : crossing_(std::move(crossing)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "JumpAndCollect").z(500).slideGuideIn(660).hideCharacter()),
      usedItems_(std::max<std::size_t>(crossing_.itemTexts.size(), 1)) {
    addScenery();
    addSignBoard();
    addStartStone();
    addLineStones();
    // At z 30 the splash covers the stones and the character; the grass at 31 stays in front of
    // it.
    splash_ = &add<Sprite>("LionInWaterAnim10.png").at({250, 80}).z(30).anchor({0.55, 0.2});
    addCharacter();
    add<Sprite>("River_Grass.png").at({241, 58}).z(31);
    if (crossing_.phonic) add<HintVoice>(worksheet_, crossing_.hintVoice, 10.0);
    sayInstruction(*this, "Tap the right stone to cross the river.ogg", 1.0);
    listen({.began = member(&River_Jump_View::judge)});
    hud_.allInput(true);
}

void River_Jump_View::addScenery() {
    add<Sprite>("RiverJump_River.png")
        .at(frame::centre)
        .run(forever(animate(numbered("Water_", 1, 10, ".jpg"), 0.1)));

    auto& fish =
        add<Skeleton>("fish_orange.json", "fish_orange.atlas").at({1012, 212}).scale(0.3F).opacity(150);
    fish.loop("Idle_EB");
    // The fish swims left from x 1012 to -188, waits, turns by a negative x scale, drops 100 and
    // swims right to 1112. place then undoes what is left over; without it each round would begin
    // 100 further right and 100 lower.
    fish.run(forever(scaleTo(0, 0.3F), place({1012, 212}), moveBy(12, {-1200, 0}), delay(1),
                     scaleTo(0, -0.3F, 0.3F), moveBy(0, {0, -100}), moveBy(12, {1300, 0}), delay(1)));

    add<Sprite>("River_background.png").at(frame::centre);

    constexpr std::array<std::pair<Vec2, float>, 4> ducks{
        {{{-201, 541}, 0.5F}, {{-165, 523}, 0.5F}, {{-222, 510}, 0.5F}, {{-90, 503}, 1.0F}}};
    for (const auto& [start, size] : ducks) {
        auto& duck = add<Skeleton>("Duck.json", "Duck.atlas").at(start).scale(size);
        duck.loop("Idle_EB");
        // The two moves cancel out exactly, so the ducks need no place to return to their start.
        duck.run(forever(scaleTo(0, size), moveBy(18, {1280, -20}), scaleTo(0, -size, size),
                         moveBy(18, {-1280, 20})));
    }
}

Node& River_Jump_View::addPicture(Node& stone, const std::string& file, Vec2 at, float fit) {
    auto& picture = stone.add<Sprite>(file).at(at);
    return picture.scale(StarCount::scaleToFit(picture, fit, fit));
}

void River_Jump_View::addSignBoard() {
    auto& board = add<Sprite>("River_Bord.png").at({104, 173});
    const std::string& text = crossing_.targetText;
    auto& word = board.add<Label>(text, "cars.ttf", text.size() > 4 ? 55 : 100).colour(signInk).at({96, 107});
    if (crossing_.pictures()) {
        // The word is built for pictures too and only hidden, so the code for both kinds stays the
        // same up to here.
        word.hide();
        Node& picture = addPicture(board, crossing_.hintPicture, {96, 107}, 120);
        if (crossing_.phonic) picture.hide();
    }
    if (crossing_.phonic) word.hide();  // the child listens for the target instead
}

void River_Jump_View::addStartStone() {
    auto& stone = add<RiverStone>().at(startPlace);
    stone.item = crossing_.targetIndex;
    const std::string& text = crossing_.targetText;
    const float size = crossing_.words() && text.size() > 4 ? 35 : 65;
    stone.label = &stone.add<Label>(text, "cars.ttf", size).at({83, 70});
    Node* target = stone.label;
    if (crossing_.pictures()) {
        stone.label->hide();
        target = &addPicture(stone, crossing_.hintPicture, {90, 100}, 100);
    }
    // The character stands on this stone from the start: its target is drawn in front of him, whole.
    const Vec2 place = stone.toFrame(target->position());
    // The place was converted while the target still belonged to the stone, because position() is
    // relative to the parent. After adopt the parent is this layer, so converting later would give
    // another point. Being the layer's own child also lets its z count against the character's.
    adopt(*target);
    target->at(place).z(startTargetZ);
}

void River_Jump_View::addLineStones() {
    const std::string& text = crossing_.targetText;
    // One size, taken from the target's text, serves all the stones; setDistractor changes the
    // text but not the size.
    const float size = crossing_.words() ? lineWordSize(text) : 55;
    std::size_t place = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < lineWidths[row]; ++column) {
            auto& stone = add<RiverStone>().at(linePlaces[place++]);
            stone.row = row;
            // Each stone starts out as a right one. For pictures the comparison below settles it;
            // for the other types setDistractor turns chosen stones into wrong ones.
            stone.item = crossing_.targetIndex;
            stone.label = &stone.add<Label>(text, "cars.ttf", size).at({83, 70});
            if (crossing_.pictures()) {
                const std::string& file = crossing_.linePictures[row][column];
                stone.label->hide();
                addPicture(stone, file, {90, 100}, 80);
                stone.right = file == crossing_.hintPicture;
            }
            stone.savedScale = {stone.scaleX(), stone.scaleY()};
            stones_[row].push_back(&stone);
        }
    }
    // Pictures have no table of items to draw from, and their wrong stones are already marked.
    if (crossing_.pictures()) return;
    // Marked before the first draw, so that the target, or the first digit of a number, cannot
    // turn up as a distractor.
    usedItems_.at(crossing_.firstUsed) = true;
    // The first and last lines draw their wrong stone; the middle one draws its right stone.
    setDistractor(*stones_[0][rng::arc4random() & 1]);
    const std::size_t middle = rng::arc4random() % 3;
    for (std::size_t column = 0; column < 3; ++column) {
        if (column != middle) setDistractor(*stones_[1][column]);
    }
    setDistractor(*stones_[2][rng::arc4random() & 1]);
}

// Draws until it finds an item not yet used. Marks are never cleared, so no distractor appears
// twice in the whole crossing. At most five items are marked, the barred one and four distractors,
// and the smallest table has ten, so a free one is left for every draw.
void River_Jump_View::setDistractor(RiverStone& stone) {
    int index = 0;
    do {
        index = static_cast<int>(rng::arc4random() % static_cast<std::uint32_t>(crossing_.lastItemIndex + 1));
    } while (usedItems_.at(index));
    usedItems_.at(index) = true;
    stone.item = index;
    stone.right = false;
    stone.label->text(crossing_.itemTexts.at(index));
}

void River_Jump_View::addCharacter() {
    character_ = &add<Skeleton>(chosenCharacter()).at(startPlace).scale(rowScales[0]);
    character_->setupPose().loop("Idle");
    standPosition_ = startPlace;
    character_->play("Tap_2_Hi");
    character_->run(hud_.member(&StarCount::openAllInput), idling());
}

// This action never ends, so it has to stand last in a sequence and runs until stopActions.
// Gestures start 3.9 s apart.
Action River_Jump_View::idling() {
    return forever(member(&River_Jump_View::randomAnimation), delay(gestureRest));
}

void River_Jump_View::randomAnimation() {
    const std::span<const Gesture> idle = gesturesOf(GestureSet::riverIdle);
    playGesture(*character_, idle[rng::arc4random() % idle.size()]);
}

void River_Jump_View::judge(const Touch& touch) {
    // After the third line currentRow_ is 3, which is no index into stones_. Until then only the
    // stones of the next line answer; touches elsewhere do nothing.
    if (currentRow_ >= rows) return;
    for (RiverStone* stone : stones_[currentRow_]) {
        if (stone->covers(touch.point)) return jumpOnto(*stone);
    }
}

void River_Jump_View::jumpOnto(RiverStone& stone) {
    audio::play("Tap Button.ogg");
    // Stays shut through the whole jump; a second touch would otherwise start another jump while
    // the first is still to be judged.
    hud_.allInput(false);
    const Vec2 saved = stone.savedScale;
    stone.stopActions();
    // A bounce that was cut short could leave the stone enlarged. Starting from the saved scale
    // keeps repeated touches from making it grow.
    stone.scale(saved.x, saved.y)
        .run(scaleTo(0.3, saved.x + 0.1F, saved.y + 0.1F), scaleTo(0.3, saved.x, saved.y));
    // A number is spoken by the text on its stone, because a target such as 42 has no entry among
    // the ten digit sounds.
    if (crossing_.type == 2) {
        audio::play(stone.label->text() + ".ogg");
    } else if (!crossing_.pictures()) {
        audio::play(crossing_.itemSounds.at(std::max(stone.item, 0)));
    }
    character_->play("Tap_1_jump");
    // Ends the idling, whose next gesture would otherwise break into the jump.
    character_->stopActions();
    const Vec2 landing = stone.position() - Vec2{0, 15};
    // The character grows as it comes nearer: the jump to the first line goes from 0.35 to 0.4.
    // The stone is judged only after the landing.
    character_->run(together(jumpTo(1.0, landing, 50, 1), scaleTo(1.0, rowScales[currentRow_ + 1])),
                    [this, &stone] { isJumpValid(stone); });
}

void River_Jump_View::isJumpValid(RiverStone& stone) {
    if (!stone.right) return sink(stone);
    // Raised before standOn opens the input, so the next touch is tested against the next line.
    // After the last line judge ignores touches during the half second before jumpToBank.
    ++currentRow_;
    standOn();
    if (currentRow_ == rows) after(0.5, &River_Jump_View::jumpToBank);
    after(0.1, praiseAnswer);
}

void River_Jump_View::sink(RiverStone& stone) {
    // currentRow_ has not moved on, so this is the scale from before the jump. A failed first jump
    // ends at 0.4 and goes back to 0.35.
    const float scale = rowScales[currentRow_];
    character_->stopActions();
    character_->opacity(0).hide();
    // The character is moved and resized while invisible, and input opens only once it has faded
    // in again.
    character_->run(delay(1.0), place(standPosition_), scaleTo(0, scale), appear(), fadeIn(1.0),
                    hud_.member(&StarCount::openAllInput), member(&River_Jump_View::randomAnimation));
    splash_->stopActions();
    splash_->at(stone.position()).scale(stone.scaleX(), stone.scaleY());
    splash_->run(animate(numbered("LionInWaterAnim", 1, 10, ".png"), 0.1));
    hud_.countError();
    after(0.1, [] { regret(); });
}

void River_Jump_View::standOn() {
    character_->stopActions();
    // Kept as the place to which sink returns the character after a wrong jump from here.
    standPosition_ = character_->position();
    character_->play("Tap_11_Clap");
    character_->run(hud_.member(&StarCount::openAllInput), idling());
}

void River_Jump_View::jumpToBank() {
    // Lifts the character above the stones, the start target and the splash for the jump to the
    // bank.
    character_->z(31).play("Tap_1_jump");
    character_->stopActions();
    character_->run(
        together(jumpTo(1.0, bank, 50, 1), scaleTo(1.0, rowScales[4])),
        [this] { character_->play("Tap_11_Clap"); }, delay(1.5), idling());
    hud_.finish(2.0);
}

}  // namespace zuvo
