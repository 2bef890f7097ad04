/*
 * Works out the grade from the progress file, fills in the certificate, and then either slides in
 * the buttons or, if a worksheet is still unplayed, shows a message and goes back to the subject
 * map. Whatever belongs in the shared picture is a child of the certificate sprite, since
 * shareAction() paints that sprite alone; the buttons are children of the screen and so stay out
 * of it.
 */
#include "menus/achivement_screen.h"

#include <array>
#include <ctime>

#include "app/navigation.h"
#include "app/shared_state/preference_keys.h"
#include "app/shared_state/shared_state.h"
#include "app/shared_state/sound.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/render/render_texture.h"
#include "engine/storage/files.h"
#include "engine/ui/message_box.h"
#include "menus/furniture.h"
#include "menus/grade.h"

namespace zuvo {
namespace {

constexpr const char* sharedFile = "ScreenShot.png";
constexpr std::array monthNames{"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};

std::tm today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// Joins two stored texts in quotation marks: "Maths" and "Shapes" with " - " between them give
// "Maths - Shapes", quotes included.
std::string quotedPair(std::string_view firstKey, std::string_view between, std::string_view secondKey) {
    return fmt::format("\"{}{}{}\"", preferences::getText(firstKey), between,
                       preferences::getText(secondKey));
}

void shareCall() {
    log::debug("Share File Path ::  {}", (files::writableDirectory() / sharedFile).string());
    host().shareImage(sharedFile);
}

void enableTouches() {
    input::setEnabled(true);
}

}  // namespace

ScenePtr AchivementScreen::createScene() {
    return makeScene<AchivementScreen>();
}

AchivementScreen::AchivementScreen() {
    const Grade grade = Grade::of(subtopicWorksheets, ProgressFile::read());
    log::debug("Grade Percentage = {:f}", grade.percentage());

    add<Button>("LevelComplete_Bg.png").at(frame::centre);  // keeps touches from the star screen
    certificateSprite_ = &add<Sprite>("certificate.png").at(frame::centre);
    // Comes before the check of allPlayed, so the certificate is filled in even when the child is
    // about to be turned away.
    fillIn(grade.letter());
    // Sets input either way: a complete subtopic also gets it back if the screen before had
    // switched it off.
    input::setEnabled(grade.allPlayed);
    grade.allPlayed ? addButtons() : turnAway();
}

void AchivementScreen::fillIn(std::string_view grade) {
    const std::tm date = today();
    // The C library counts years from 1900 and months from 0: a tm_year of 130 is 2030, and a
    // tm_mon of 0 picks January.
    const int year = 1900 + date.tm_year;
    addProfilePicture(*certificateSprite_, {150, 150}).at({100, 663});
    write(quotedPair(pref::studentName, " ", pref::lastname), 50, {495, 343}, 720);
    write(quotedPair(pref::SelectedTopic, " - ", pref::SelectedSubtopic), 45, {544, 204}, 720);
    write(fmt::format("\"{}\"", grade), 50, {636, 263}, 200);
    write(fmt::format("{}  {}  {}", date.tm_mday, monthNames.at(date.tm_mon), year), 25, {192, 103}, 300);
    certificateSprite_->add<Label>(fmt::format("Awarded by Pelvoni Zuvo, {}", year), "arial.ttf", 10)
        .colour(colours::black)
        .at({509, 15});
}

// The position is in the certificate's own coordinates. Text wider than `widest` gets a smaller
// font; it is not cut or wrapped.
void AchivementScreen::write(const std::string& text, float fontSize, Vec2 position, float widest) {
    auto& label = certificateSprite_->add<Label>(text, "karman.ttf", fontSize);
    shrinkToWidth(label.colour(colours::black).at(position), widest);
}

void AchivementScreen::addButtons() {
    auto& homeItem = addBackButton(*this, {-100, 380}, member(&AchivementScreen::homeAction));
    // The scale of 1 undoes the mirroring by addBackButton(), which is meant for the arrow and
    // would turn the Home picture round.
    if (onReportPath) homeItem.pictures("Button_Home.png", "Button_Home2.png").scale(1);
    homeItem.z(5).run(moveTo(0.5, {54, 380}));
    add<Button>("Button_Share.png", "Button_Share2.png", member(&AchivementScreen::shareAction))
        .at({1100, 380})
        .z(5)
        .run(moveTo(0.5, {970, 380}));
}

void AchivementScreen::turnAway() {
    showMessage("Please play every worksheet of this subtopic at least once.", "");
    after(1.0, navigation::toSubjectMap);
}

void AchivementScreen::homeAction() {
    playTapSound();
    // Input stays on here, because the screen underneath is used again at once. Only the way to
    // another scene, below, switches it off.
    if (!onReportPath) return remove();
    input::setEnabled(false);
    navigation::toSubjectMap();
}

void AchivementScreen::shareAction() {
    // Input is off until enableTouches() runs after 1.5 seconds, half a second after the picture
    // is handed over, so a second press cannot start another share meanwhile. It comes back on
    // even if saving fails.
    input::setEnabled(false);
    playTapSound();
    // If it cannot be saved, the file may still hold an earlier certificate, even another child's.
    if (RenderTexture(frame::size).paint(*certificateSprite_).savePng(sharedFile)) after(1.0, shareCall);
    after(1.5, enableTouches);
}

}  // namespace zuvo
