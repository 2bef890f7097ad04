// The star screen. It waits hidden inside the HUD and counts the seconds of play; shown, it turns the wrong
// answers into stars, records and uploads the play, and offers Home, Levels, Next and Replay.
#pragma once

#include <array>

#include "app/hud/worksheet.h"
#include "engine/scene/layer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace zuvo {

class LevelCompleted : public Layer {
public:
    static constexpr int mostStars = 5;
    static int starsFor(int errors);

    // It counts the seconds of `worksheet`, and records it when it shows.
    explicit LevelCompleted(Worksheet& worksheet);

    void callStarScreen();
    int stars() const { return earnedStars_; }  // 0 until it shows

private:
    void addButtons();
    void addBadge();
    void addStars();
    void addCharacters();

    void timeCounter();
    void flyStarsRecordAndUpload();
    void recordPlay();
    void flyStar(int index);
    void sparkleStar(int index);
    void sendData();
    void bringInButtons();

    void homeAction();
    void levelAction();
    void nextAction();
    void replayAction();

    std::vector<std::pair<Button*, Vec2>> buttons_;  // each with the place that it moves out to
    Sprite* rays_ = nullptr;
    Sprite* counterBadge_ = nullptr;
    std::array<Sprite*, mostStars> stars_{};
    Sprite* shadow_ = nullptr;
    Skeleton* character_ = nullptr;
    Worksheet& worksheet_;
    int earnedStars_ = 0;
};

}  // namespace zuvo
