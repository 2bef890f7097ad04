// The missing-number game: a row of boards, some showing "?", and a row of numbers that rise from the bottom.
// The child drags a number onto each "?"; when all are filled, the boards flash one by one and the next level
// opens as a fresh scene. Three screens play it, each on a stage of its own that a description gives.
#pragma once

#include <functional>
#include <vector>

#include "activities/common/activity_data.h"
#include "activities/common/drag.h"
#include "app/activity_key.h"
#include "app/hud/worksheet.h"
#include "app/navigation.h"
#include "engine/particles/particles.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace zuvo {

class StarCount;

struct MissingNumberLevel {
    std::vector<std::string> boards;  // their numbers, left to right
    int boardFontSize = 0;
    std::vector<int> blanks;  // the places that show "?", from 0
    std::vector<std::string> options;
    int optionFontSize = 0;
};

// The levels of one key; a level that could never be finished is refused at the door.
std::vector<MissingNumberLevel> readMissingNumberLevels(const ActivityData& data, std::size_t mostOptions);

// Which level of which key a screen plays; the worksheet's errors and seconds go on in its `Worksheet`.
struct MissingNumberRun {
    ActivityKey key;
    int level = 1;
};

struct MissingNumberStage {
    const char* instruction;
    const char* dataFile;
    std::size_t mostOptions;  // that the row of buttons holds

    std::function<std::vector<Vec2>(std::size_t boards)> boardPlaces;
    Vec2 boardNumberOffset;
    Colour boardColour;
    int optionFontChange = 0;
    Colour optionColour;
    Colour carriedColour;
    const char* particle;
    std::function<Vec2(Vec2 board)> particlePlace;

    struct Row {
        const char* picture;
        float firstX;
        float step;
        float scale;
        float rise;  // from below the frame
        float numberY;
        Seconds waitAtFirstLevel;  // before the first button rises; later levels rise at once
        Seconds growAfter;         // of a number, after its button began to rise
    } row;
};

class MissingNumberGame {
public:
    // Builds the board numbers, the options and their buttons on the layer, and listens to its touches. A
    // second after the last board has flashed, `nextLevel` replaces the scene; after the last level the HUD
    // shows the stars of the whole run.
    MissingNumberGame(Layer& layer, StarCount& hud, const MissingNumberStage& stage, MissingNumberRun& run,
                      const MissingNumberLevel& level, bool moreLevels, std::function<ScenePtr()> nextLevel);

    struct Board {
        Label* number;
        std::string answer;
        bool blank;
        Particles* burst;
    };
    struct Option {
        Label* number;
        Vec2 home;
    };

    const std::vector<Board>& boards() const { return boards_; }
    const std::vector<Option>& options() const { return options_; }
    const Label& carried() const { return *carried_; }
    bool done() const { return done_; }

private:
    void addBoards(const MissingNumberLevel& level);
    void addOptions(const MissingNumberLevel& level, bool firstLevel);

    void pickUp(const Touch& touch);
    void drop(const Touch& touch);
    void fill(Board& board);
    void sweep();
    void endLevel();
    void openNextLevel();

    Layer& layer_;
    StarCount& hud_;
    const MissingNumberStage& stage_;
    MissingNumberRun& run_;
    const bool moreLevels_;
    std::function<ScenePtr()> nextLevel_;
    std::vector<Board> boards_;
    std::vector<Option> options_;
    Label* carried_ = nullptr;  // a copy of the number that the finger carries
    Drag drag_;
    std::size_t held_ = 0;  // which option it copies
    int blanksLeft_ = 0;
    bool done_ = false;
};

// Opens the level of the run that `run.level` names, in which `worksheet` plays on.
template <class Screen>
ScenePtr openMissingNumber(const MissingNumberStage& stage, const MissingNumberRun& run,
                           Worksheet worksheet) {
    const auto levels = readMissingNumberLevels(ActivityData(stage.dataFile)[run.key], stage.mostOptions);
    if (run.level < 1 || run.level > static_cast<int>(levels.size())) {
        throw WorksheetUnavailable(run.key + " has no level " + std::to_string(run.level));
    }
    return makeScene<Screen>(std::move(worksheet), run, levels[run.level - 1],
                             run.level < static_cast<int>(levels.size()));
}

inline MissingNumberRun freshRun(const ActivityKey& key, int level) {
    return {.key = key, .level = level};
}

}  // namespace zuvo
