/*
 * Builds the star screen with its moving parts shrunk to scale 0 or hidden, and sets them going in
 * callStarScreen. From there the steps are chained by time: the badge's growth ends in
 * flyStarsRecordAndUpload, which launches the stars, saves the play, and sets timers for the
 * upload and the buttons. The save comes before the upload, so that this play can go with it. The
 * worksheet is shared with the HUD: this screen reads the errors from it and adds the seconds to
 * it.
 */
#include "app/hud/level_completed.h"

#include <algorithm>
#include <utility>

#include "app/hud/guide_box.h"
#include "app/navigation.h"
#include "app/server/progress_upload.h"
#include "app/shared_state/characters.h"
#include "app/shared_state/progress_file.h"
#include "app/shared_state/sound.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/particles/particles.h"

namespace zuvo {
namespace {

constexpr Vec2 badgePlace{625, 364};
constexpr Vec2 starsStart{291, 317};
constexpr std::array<Vec2, LevelCompleted::mostStars> starSlots{
    {{367, 653}, {450, 644}, {530, 642}, {612, 645}, {694, 656}}};

}  // namespace

int LevelCompleted::starsFor(int errors) {
    // No errors give 5 stars, and each pair begun costs one: 1 or 2 errors give 4, 3 or 4 give 3,
    // 5 or 6 give 2. For 2 errors, (2 + 1) / 2 is 1 in whole numbers, so 5 - 1 = 4. More than 6,
    // or a negative count, gives 1.
    return errors < 0 || errors > 6 ? 1 : mostStars - (errors + 1) / 2;
}

LevelCompleted::LevelCompleted(Worksheet& worksheet) : worksheet_(worksheet) {
    at({100, 0});
    add<Sprite>("LevelComplete_Bg.png").at(frame::centre);
    add<Sprite>("LC_Popup.png").at({518, 384});
    addButtons();
    addBadge();
    addStars();
    addCharacters();

    every(1.0, &LevelCompleted::timeCounter);
}

void LevelCompleted::addButtons() {
    const auto addButton = [this](const std::string& name, void (LevelCompleted::*action)(),
                                  Vec2 place) -> Button& {
        // The button starts at scale 0 on the badge's place; its own place is only kept in
        // buttons_, for bringInButtons to move it there.
        Button& button = add<Button>(name + ".png", name + "2.png", member(action)).at(badgePlace).scale(0);
        buttons_.emplace_back(&button, place);
        return button;
    };
    addButton("Button_Home", &LevelCompleted::homeAction, {475, 364});
    Button& next = addButton("Button_Next", &LevelCompleted::nextAction, {625, 500});
    addButton("Button_Replay", &LevelCompleted::replayAction, {625, 219});
    addButton("Button_Level", &LevelCompleted::levelAction, {775, 364});

    // With the subtopic {4, 5, 6}, Next is dimmed for worksheet 6 and stays on for 4 and 5.
    if (worksheet_.placeInSubtopic() && !worksheet_.nextInSubtopic()) next.enabled(false).opacity(150);
}

void LevelCompleted::addBadge() {
    rays_ = &add<Sprite>("LC_Rays.png").at(badgePlace).scale(0).run(forever(rotateBy(10, 360)));
    counterBadge_ = &add<Sprite>("LC_LevelCounter.png").at(badgePlace).scale(0);

    const auto place = worksheet_.placeInSubtopic();
    // Places count from 0 and the badge from 1, so the third worksheet shows 3. Without a place it
    // shows 0.
    const std::string number = std::to_string(place ? *place + 1 : 0);
    counterBadge_->add<Label>(number, "BD_Cartoon_Shout.ttf", 90).at({90, 80});
}

void LevelCompleted::addStars() {
    add<Sprite>("LC_Title.png").at({525, 641});
    for (const Vec2 slot : starSlots) add<Sprite>("LC_Star_Sedow.png").at(slot);
    for (Sprite*& star : stars_) star = &add<Sprite>("LC_Star.png").at(starsStart).scale(0);
}

void LevelCompleted::addCharacters() {
    shadow_ = &add<Sprite>("LC_CharacterSedow.png").at({300, 208}).scale(0);
    character_ = &add<Skeleton>(chosenCharacter()).at({300, 178}).scale(0.45).hide();
    add<GuideBox>(Vec2{-300, 120}, Vec2{-50, 120}).seatGuide(250);
}

void LevelCompleted::timeCounter() {
    worksheet_.countSecond();
}

void LevelCompleted::callStarScreen() {
    show();
    // The count stops here, so the seconds no longer change by the time recordPlay saves them.
    cancel(&LevelCompleted::timeCounter);
    audio::stopAllEffects();
    earnedStars_ = starsFor(worksheet_.progress().errors);

    character_->play("Idle_Land").thenLoop("Idle").run(delay(0.2), appear());
    shadow_->run(delay(0.2), scaleTo(0.4, 1));
    rays_->run(delay(0.9), scaleTo(0.5, 1).eased(ease::backOut));
    // The badge is full size after 0.6 + 0.5 = 1.1 seconds, and only then does the play get
    // recorded. earnedStars_ has to be set before that.
    counterBadge_->run(delay(0.6), scaleTo(0.5, 1).eased(ease::backOut),
                       member(&LevelCompleted::flyStarsRecordAndUpload));
}

void LevelCompleted::flyStarsRecordAndUpload() {
    character_->play("Full_Power_2").then("Full_Power").then("Tap_11_Clap");
    for (const char* dance : {"Tap_5_Dance", "Tap_6_Dance", "Tap_7_Dance", "Tap_8_Dance", "Tap_9_Dance"}) {
        character_->then(dance);
    }
    character_->thenLoop("Idle");

    for (int index = 0; index < earnedStars_; ++index) flyStar(index);
    recordPlay();
    after(0.2, &LevelCompleted::sendData);
    after(1.8, &LevelCompleted::bringInButtons);
}

void LevelCompleted::recordPlay() {
    const auto number = worksheet_.number();
    if (!number) return;  // a play that no row opened is no worksheet's
    // Read before savePlay changes the file: the certificate comes with the play that completes
    // the subtopic, not with later replays of it.
    const bool wasComplete = ProgressFile::read().hasRecordsOf(worksheet_.subtopic());
    const WorksheetRun& play = worksheet_.progress();
    // Free play is saved with its seconds but no stars, although the screen still flies the stars
    // in earnedStars_.
    const ProgressFile progress = ProgressFile::savePlay(
        *number, play.freePlay ? std::nullopt : std::optional{earnedStars_}, play.seconds);

    const bool isComplete = progress.hasRecordsOf(worksheet_.subtopic());
    // This layer stands at {100, 0}; a child at {-100, 0} cancels that offset.
    if (isComplete && !wasComplete) add(navigation::certificate()).at(-position()).z(5000);
}

void LevelCompleted::flyStar(int index) {
    // The remainder, 0 to 800, becomes an int before 100 is taken off, so x runs from -100 to 700
    // and a negative value does not wrap round.
    const Vec2 swerve{static_cast<int>(rng::arc4random() % 801) - 100, 400};
    stars_.at(index)->z(10).run(
        delay((index + 1) * 0.3),
        together(bezierTo(2.0, starsStart, swerve, starSlots.at(index)), scaleTo(2.0, 1.2)), scaleTo(0.1, 1),
        [this, index] { sparkleStar(index); });
}

void LevelCompleted::sparkleStar(int index) {
    add<Particles>("sparkles.plist").at(starSlots.at(index)).z(600).duration(0.3);
}

// Every upload goes with the server's copy merged in, and runs to its end when the child moves on. A failed
// one needs no handling: the plays go with the next worksheet's.
void LevelCompleted::sendData() {
    server::synchroniseProgress(lifetime(), {});
}

void LevelCompleted::bringInButtons() {
    // The buttons reach full size while still on the badge's place, and half a second later shoot
    // out from there.
    for (const auto& [button, place] : buttons_) button->scale(1).z(10).run(delay(0.5), moveTo(0.1, place));
    counterBadge_->z(10).run(forever(scaleTo(0.5, 0.95), scaleTo(0.5, 1)));
}

void LevelCompleted::homeAction() {
    playTapSound();
    navigation::toSyllabusCheck(AfterSyllabusCheck::subjectMap);
}

void LevelCompleted::levelAction() {
    playTapSound();
    navigation::toSyllabusCheck(AfterSyllabusCheck::topicChooser);
}

void LevelCompleted::nextAction() {
    const auto next = worksheet_.nextInSubtopic();
    if (!next) return;
    playTapSound();
    navigation::toWorksheetIfTimeLeft(*next);
}

void LevelCompleted::replayAction() {
    playTapSound();
    if (const auto number = worksheet_.number()) navigation::toWorksheetIfTimeLeft(*number);
}

}  // namespace zuvo
