/*
 * Runs an endless runner in which the child jumps for the bricks that carry the target. After a
 * spoken instruction and a countdown, moveBackLayer starts the scrolling and the supply of bricks,
 * and createView adds the target, the counters and the permission to jump. step tests bricks and
 * coins against the runner on each frame through the lists bricks_ and coins_. These hold plain
 * pointers into the world, so a prize must leave its list before its node is removed. Reaching the
 * goal lets the last brick land and then stops the scene.
 */
#include "activities/action/run_and_jump.h"

#include "activities/common/activity_data.h"
#include "app/shared_state/characters.h"
#include "app/worksheet_unavailable.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/director.h"

namespace zuvo {
namespace {

constexpr int mostOptions = 10;
// Bricks and coins derive their travel times from this, which keeps them at the scenery's speed.
constexpr Seconds scrollTime = 3.5;  // the scenery, the bricks and the coins pass 1024 units in it
constexpr float slowMotion = 0.6F;
constexpr Vec2 targetPlace{934, 75};
constexpr Colour deepBlue{30, 60, 140};  // outlines the white texts over the sky

constexpr std::array<Colour, 7> labelColours{
    {{255, 0, 0}, {52, 93, 23}, {126, 6, 6}, {255, 127, 0}, {0, 0, 255}, {210, 82, 225}, {0, 0, 255}}};

// The longer prefixes must be tested first, since they also begin with "NUMBER_NAME".
// "NUMBER_NAME_73" gives 27, "NUMBER_NAME_12" gives 31, a key starting with "SW_" gives 40 and one
// that matches nothing gives 80.
int fontSizeFor(const ActivityKey& key) {
    for (const char* small : {"NUMBER_NAME_73", "NUMBER_NAME_76", "NUMBER_NAME_79", "NUMBER_NAME_71",
                              "NUMBER_NAME_78", "NUMBER_NAME_100"}) {
        if (key.starts_with(small)) return 27;
    }
    if (key.starts_with("NUMBER_NAME")) return 31;
    if (key.starts_with("PHONIC_") || key.starts_with("SW_")) return 40;
    return 80;
}

RunnerEntry readRunnerEntry(const ActivityData& data) {
    RunnerEntry entry{.isLabel = data["isLabel"].flag()};
    // Depends on isLabel having been read already: the same fields hold words in one case and
    // picture names in the other.
    const auto picture = [&](const ActivityData& field) {
        return entry.isLabel ? field.text() : field.touchablePicture();
    };
    entry.target = picture(data["Display_Target"]);
    entry.sound = data["Sound"].text();
    const ActivityData options = data["Options"];
    const auto count = static_cast<int>(options.size());
    options.require(count >= 1 && count <= mostOptions, "holds no right option, or more than ten");
    // Options are numbered from 1 in the data and from 0 in the list. The first is the right one,
    // as generateObject assumes.
    for (int index = 1; index <= count; ++index)
        entry.options.push_back(picture(options["Option_" + std::to_string(index)]));
    return entry;
}

Colour anyOpaqueColour() {
    return {static_cast<std::uint8_t>(randomInt(0, 255)), static_cast<std::uint8_t>(randomInt(0, 255)),
            static_cast<std::uint8_t>(randomInt(0, 255))};
}

}  // namespace

ScenePtr Run_And_Jump::createScene(const ActivityKey& key, int goal, Worksheet worksheet) {
    if (goal < 1) throw WorksheetUnavailable("a runner needs a goal of at least one brick");
    return makeScene<Run_And_Jump>(std::move(worksheet), key,
                                   readRunnerEntry(ActivityData("Run_and_Jump.plist")[key]), goal);
}

Run_And_Jump::Run_And_Jump(Worksheet worksheet, ActivityKey key, RunnerEntry entry, int goal)
    : key_(std::move(key)),
      entry_(std::move(entry)),
      goal_(goal),
      fontSize_(fontSizeFor(key_)),
      worksheet_(std::move(worksheet)),
      hud_(add<StarCount>(*this, worksheet_, "Run_And_Jump").z(100).slideGuideIn(670).hideCharacter()),
      world_(add<Layer>()),
      runner_(world_.add<Skeleton>(chosenCharacter()).at({260, 150}).scale(0.35F).z(100)) {
    runner_.setupPose().clearTracks().timeScale(0.8F).loop("Side_Idle");
    addScenery();
    add<Label>("Tap on the screen to JUMP", "GROBOLD.ttf", 38)
        .outline(deepBlue, 4)
        .shadow(colours::black, {2, -2})
        .at({512, 550})
        .z(50)
        .run(delay(1.5), fadeOut(1.5));
    // Invisible through its opacity, this button serves only as a large area for taps.
    add<Button>("Run_And_Jump_1.jpg", member(&Run_And_Jump::touchEvent))
        .opacity(0)
        .scale(1, 0.8F)
        .at(frame::centre)
        .z(50);

    // The countdown begins at 3 s and lasts 5.2 s, so play starts 8.2 s after the scene is built.
    after(3, &Run_And_Jump::goCount);
    sayInstruction(*this, "jump and collect the right answers.ogg", 2);
    listen({});
    hud_.allInput(false);
    // Runs from the start, but finds both lists empty until the first prizes appear.
    everyFrame(&Run_And_Jump::step);
    worksheet_.endsWithPlay(*this, &Run_And_Jump::step);
}

void Run_And_Jump::addScenery() {
    for (int index = 0; index < 2; ++index) {
        Layer& scenery = world_.add<Layer>().at({1024.0F * index, 0}).z(5);
        scenery.add<Sprite>(index == 0 ? "Run_And_Jump_1.jpg" : "Run_And_Jump_3.jpg").at(frame::centre);
        scenery_[index] = &scenery;
    }
}

void Run_And_Jump::goCount() {
    hud_.allInput(false);
    const std::array<const char*, 4> counts{"1", "2", "3", "Go!"};
    // Each text takes 1 s to grow and 0.3 s to fade, so the next begins 1.3 s after it. The four
    // start at 0, 1.3, 2.6 and 3.9 s, and the last is gone at 5.2 s, when play begins.
    for (std::size_t index = 0; index < counts.size(); ++index) {
        add<Label>(counts[index], "cars.ttf", 330)
            .outline(deepBlue, 10)  // white alone fades into the pale sky
            .shadow(colours::black, {2, -2})
            .scale(0)
            .at(frame::centre)
            .z(100)
            .run(delay(1.3 * static_cast<Seconds>(index)), scaleTo(1, 1), fadeOut(0.3));
    }
    after(5.2, &Run_And_Jump::moveBackLayer);
    after(5.2, &Run_And_Jump::createView);
}

void Run_And_Jump::moveBackLayer() {
    hud_.allInput(true);
    const auto to = [](float x) { return moveTo(scrollTime, {x, 0}); };
    // The two panels stay 1024 apart. While the first goes from 0 to -1024 the second follows from
    // 1024 to 0; then the first jumps to the right side and follows in its turn. Both loops last 7
    // s, and unequal lengths would open a gap.
    scenery_[0]->run(forever(to(-1024), place({1024, 0}), to(0)));
    scenery_[1]->run(forever(to(0), to(-1024), place({1024, 0})));
    // A new brick every 3 s. It needs the target's box and node, which createView adds, so the
    // target must exist before the first call.
    every(scrollTime - 0.5, &Run_And_Jump::generateObject);
    worksheet_.endsWithPlay(*this, &Run_And_Jump::generateObject);
}

void Run_And_Jump::createView() {
    jumpsAllowed_ = true;
    addTarget();
    runner_.clearTracks().loop("Side_Run_2");
    addCounters();
    starParticle_ = &add<Particles>("sparkles (1).plist").at(targetPlace).z(101).stop();
    // For these keys the voice repeats the sound during play, and praiseCoin leaves it out.
    if (key_.starts_with("PHONIC_")) {
        add<HintVoice>(worksheet_, entry_.sound, 7.0).every(7.0, &HintVoice::sayHint, {.firstDelay = 3});
    }
}

void Run_And_Jump::addTarget() {
    targetBox_ = &add<Sprite>("Run_And_Jump_Brick.png").at(targetPlace).z(10);
    // Drawn once, before addAnswer reads it, so that the words on the bricks have the target's
    // colour.
    wordColour_ = labelColours.at(randomInt(0, 6));
    targetNode_ = &addAnswer(*targetBox_, entry_.target);
    if (auto* word = dynamic_cast<Label*>(targetNode_)) {
        word->glow(anyOpaqueColour()).shadow(colours::black, {2, -2});
    } else {
        // addAnswer can scale only by an existing target, so the target picture itself is fitted
        // here. One with a longer side of 140 gets the scale 0.5; one of 70 or less keeps its
        // size.
        const Size size = targetNode_->size();
        const float longer = std::max(size.width, size.height);
        targetNode_->scale(longer > 70 ? 70 / longer : 1);
    }
}

// A word as the target's, without its glow and shadow, or a picture at the target's scale.
Node& Run_And_Jump::addAnswer(Node& brick, const std::string& option) const {
    const Size box = brick.size();
    if (entry_.isLabel) {
        auto& word = brick.add<Label>(option, "cars.ttf", static_cast<float>(fontSize_))
                         .colour(wordColour_)
                         .align(Align::centre, VerticalAlign::middle)
                         .at({box.width / 2, box.height / 2.2F});
        if (!key_.starts_with("VOWEL")) word.dimensions({100, 0});
        return word;
    }
    auto& picture = brick.add<Sprite>(option).at(box.centre());
    // The scale comes from the target's size, not from that of the option, so all options shrink
    // by the same factor. A target with a longer side of 150 gives 0.5.
    if (targetNode_) {
        const Size size = targetNode_->size();
        const float longer = std::max(size.width, size.height);
        picture.scale(longer > 75 ? 75 / longer : 1);
    }
    return picture;
}

void Run_And_Jump::addCounters() {
    const auto counter = [this](const std::string& text, float size, Vec2 at) -> Label& {
        return add<Label>(text, "GROBOLD.ttf", size)
            .outline(deepBlue, 3)
            .shadow(colours::black, {2, -2})
            .at(at)
            .z(50);
    };
    // The largest size at which "Score:", the score and the goal stand clear of one another at their places.
    constexpr float scoreSize = 26;
    counter("Score:", scoreSize, {917, 735});
    // Only the score and the coin count change later, so only their labels are kept.
    scoreLabel_ = &counter(std::to_string(score_), scoreSize, {973, 735});
    counter("/" + std::to_string(goal_), scoreSize, {995, 735});
    coinPanel_ = &add<Sprite>("Run_And_Jump_Panel.png").at({795, 735}).scale(0.8F).z(50);
    coinLabel_ = &counter(std::to_string(coinsCollected_), 25, {807, 735});
}

void Run_And_Jump::generateObject() {
    brickX_ = otherBrickX(brickX_);
    const int count = static_cast<int>(entry_.options.size());
    // Bricks 0, 4, 8 and so on carry the right answer for certain, and the others may do so by
    // chance. The child therefore never waits through more than three wrong ones.
    const int answer = brickCount_ % 4 == 0 ? 0 : randomInt(0, count - 1);
    const std::string& option = entry_.options[answer];
    // Rightness is decided by content, so another option equal to the first also counts as right.
    auto& brick = world_.add<RunnerPrize>("Run_And_Jump_Brick.png", option == entry_.options.front());
    bricks_.push_back(&brick);
    const float width = brick.size().width;
    brick.at({static_cast<float>(brickX_), brickHeight}).z(10);
    // The time grows with the distance, which keeps the speed the same from any start. From x 1500
    // with a width of 100 the brick covers 1600 units in 3.5 * 1600 / 1024, about 5.5 s. It leaves
    // the list before its node is removed.
    brick.run(
        moveTo(scrollTime * (static_cast<float>(brickX_) + width) / 1024, {-width, brickHeight}),
        [this, &brick] { leaveWorld(brick); }, removeSelf());
    addAnswer(brick, option);
    addCoins();
    // This line also advances brickCount_, on which the rule of every fourth brick rests, so it is
    // more than logging.
    log::debug("_totalCount = {}", ++brickCount_);
}

// Keeps a brick's start at least one width from the previous one. With 1500 before and a width of
// 100, a draw of 1430 is too near and becomes 1400, while 1650 stands. The replacement may lie
// below 1200.
int Run_And_Jump::otherBrickX(int previous) const {
    const int drawn = randomInt(1200, 1800);
    const auto width = static_cast<int>(targetBox_->size().width);
    return drawn >= previous - width && drawn <= previous + width ? previous - width : drawn;
}

void Run_And_Jump::addCoins() {
    const int count = randomInt(1, 3);
    const float height = randomInt(0, 1) == 0 ? 500 : 280;
    // Coins start at twice the brick's distance, 2400 for a brick at 1200, and so arrive well
    // after it. Further coins of the group follow two widths apart.
    float x = 2.0F * static_cast<float>(brickX_);
    for (int index = 0; index < count; ++index) {
        auto& coin = world_.add<RunnerPrize>("Run_And_Jump_Coin.png", false, true);
        coins_.push_back(&coin);
        const float width = coin.size().width;
        if (index > 0) x += 2 * width;
        coin.at({x, height}).z(101);
        coin.run(
            moveTo(scrollTime * (x + width) / 1024, {-width, height}), [this, &coin] { leaveWorld(coin); },
            removeSelf());
        // Runs beside the flight as a second action. Narrowing to 0.1, flipping there and widening
        // again makes the coin appear to spin.
        coin.run(forever(scaleTo(0.5, 0.1F, 0.6F), flipTo(true), scaleTo(0.5, 0.6F, 0.6F),
                         scaleTo(0.5, 0.1F, 0.6F), flipTo(false), scaleTo(0.5, 0.6F, 0.6F), delay(0.3)));
    }
}

void Run_And_Jump::touchEvent() {
    // Taps count only between createView and the goal, and not while a jump is under way.
    if (!jumpsAllowed_ || jumping_) return;
    jumping_ = true;
    audio::play("Jump.ogg");
    // This slows everything the director drives, not just the runner, so normalSpeed has to follow
    // at the end of the jump.
    director::setTimeScale(slowMotion);
    runner_.clearTracks().play("Side_Idle_Jump_1").thenLoop("Side_Run_2");
    // The jump has no offset of its own, so the runner comes down where it took off and its place
    // never drifts.
    runner_.run(jumpBy(0.8, {0, 0}, 40, 1), member(&Run_And_Jump::normalSpeed), delay(0.2),
                member(&Run_And_Jump::landed));
    world_.run(scaleTo(0.5, 1.1F), scaleTo(0.5, 1));
}

void Run_And_Jump::normalSpeed() {
    director::setTimeScale(1);
}

// Must run before the prize is removed; otherwise the next frame would read a node that is gone.
void Run_And_Jump::leaveWorld(const RunnerPrize& prize) {
    std::erase(prize.coin ? coins_ : bricks_, &prize);
}

void Run_And_Jump::step() {
    // Coins are tested only on frames in which no brick was met.
    if (!answerBrick()) answerCoin();
}

// The bricks are tested through the world's conversion the other way round, as the game always has.
bool Run_And_Jump::answerBrick() {
    for (RunnerPrize* brick : bricks_) {
        if (brick->answered) continue;
        const Rect square = Rect::around(world_.toLocal(brick->position()), {50, 50});
        if (!square.meets(runner_.box())) continue;
        // A wrong brick flies on through the runner. The mark keeps it from being counted again on
        // each frame of the contact.
        brick->answered = true;
        if (!brick->right) {
            log::debug("wrong.....");
            hud_.wrongAnswer();
            return true;
        }
        // Also cancels the brick's own leaving and removal, which is why both are repeated in the
        // new sequence. The praise waits until the brick has reached the target.
        brick->stopActions();
        brick->run(
            together(scaleTo(0.8, 0), jumpTo(0.8, targetPlace, 200, 1)),
            [this, brick] { leaveWorld(*brick); }, removeSelf(), member(&Run_And_Jump::praiseCoin));
        targetBox_->run(delay(0.6), scaleTo(0.3, 0.15F, 1), flipTo(true), scaleTo(0.3, 1, 1),
                        scaleTo(0.3, 0.15F, 1), flipTo(false), scaleTo(0.3, 1, 1));
        log::debug("touch.....");
        scoreLabel_->text(std::to_string(++score_)).run(scaleTo(0.3, 1.2F), scaleTo(0.3, 1));
        if (score_ < goal_) return true;
        // No brick is judged any more; the last still lands and is praised, and coins are still collected,
        // until the scene stands still.
        log::debug("complete.....");
        jumpsAllowed_ = false;
        everyFrame(&Run_And_Jump::answerCoin);
        // Matches the 0.8 s that the last brick takes to fly to the target.
        after(0.8, &Run_And_Jump::stopView);
        runner_.then("Side_Idle").then("All_Around").then("All_Around").thenLoop("Tap_9_Dance");
        hud_.finish(0);
        return true;
    }
    return false;
}

void Run_And_Jump::answerCoin() {
    for (RunnerPrize* coin : coins_) {
        if (coin->answered) continue;
        const Rect square{world_.toLocal(coin->position()), coin->size()};
        if (!square.meets(runner_.box())) continue;
        audio::play("Pickup_Coin.ogg");
        // A collected coin is not taken off the list; it shrinks to nothing at the panel, and this
        // mark makes later frames pass over it.
        coin->answered = true;
        coin->stopActions();
        coin->run(together(moveTo(0.8, coinPanel_->position() - Vec2{40, 0}), scaleTo(1, 0)));
        coinLabel_->text(std::to_string(++coinsCollected_));
        // At most one coin is collected in a frame; another that touches the runner is taken on
        // the next.
        return;
    }
}

void Run_And_Jump::praiseCoin() {
    if (!key_.starts_with("PHONIC_")) audio::play(entry_.sound);
    praiseAnswer();
    starParticle_->restart();
}

void Run_And_Jump::stopView() {
    cancel(&Run_And_Jump::answerCoin);
    for (Layer* scenery : scenery_) scenery->stopActions();
    for (RunnerPrize* brick : bricks_) {
        if (!(brick->answered && brick->right)) brick->stopActions();  // the last right one lands
    }
}

}  // namespace zuvo
