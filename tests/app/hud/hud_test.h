// A fixture with the HUD over an activity that does nothing but count its touches.
#pragma once

#include "app/hud/star_count.h"
#include "app/navigation.h"
#include "support/app_test.h"

namespace zuvo {

struct BareActivity : Layer {
    explicit BareActivity(Worksheet played) : worksheet(std::move(played)) {
        listen({.began = [this](const Touch&) { ++touches; }});
    }

    Worksheet worksheet;
    StarCount& hud = add<StarCount>(*this, worksheet, "BLANK").z(1000).slideGuideIn(670);
    int touches = 0;
};

class HudTest : public AppTest {
protected:
    // Numbers without a row, so that no real activity is involved.
    static constexpr int first = 5091;
    static constexpr int second = 5092;

    StarCount& begin(int worksheet = first, const std::vector<int>& subtopic = {first, second}) {
        open(worksheet);
        dismissMessage();
        subtopicWorksheets = subtopic;
        navigation::toActivity([&] { return makeScene<BareActivity>(Worksheet(worksheet, subtopic)); });
        director::changeScene();
        files::forgetMissing();
        return screen<BareActivity>().hud;
    }

    // Ends the play, and waits until the star screen's buttons stand in their places.
    void finish(int errors = 0) {
        StarCount& hud = screen<BareActivity>().hud;
        hud.copyErrors(errors);
        hud.completeNow();
        wait(6);
    }

    static std::optional<ProgressRecord> record(int worksheet = first) {
        return ProgressFile::read().record(worksheet);
    }
};

}  // namespace zuvo
