// Every hand-over from one screen to another. Screens call these, and so never include each other. The
// screens themselves are built by the top layer (src/navigation/), which alone knows them all: it gives the
// app a `Navigator` at launch, and the calls below go through it.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/worksheet_unavailable.h"
#include "engine/scene/scene.h"

namespace zuvo {

// What the dispatcher opens for the numbers that are no worksheet.
namespace menuNumber {
constexpr int subjectMap = -1;
constexpr int topicChooser = -2;
constexpr int reportTopicChooser = -3;
}  // namespace menuNumber

// Where the syllabus check leads on to.
enum class AfterSyllabusCheck { topicChooser = 1, subjectMap = 2 };

// The scenes that the top layer builds for the hand-overs below.
class Navigator {
public:
    virtual ~Navigator() = default;

    virtual ScenePtr login() = 0;
    virtual ScenePtr characterSelection() = 0;
    virtual ScenePtr outOfDate() = 0;
    virtual ScenePtr syllabusCheck(AfterSyllabusCheck target) = 0;
    virtual ScenePtr subjectMap() = 0;
    virtual ScenePtr topicChooser() = 0;
    virtual ScenePtr worksheetMap() = 0;
    virtual ScenePtr reportSubjectChooser() = 0;
    virtual ScenePtr reportTopicChooser() = 0;
    virtual ScenePtr certificateScreen() = 0;
    virtual ScenePtr dispatcher(int number) = 0;
    virtual std::unique_ptr<Layer> certificate() = 0;

    // Whether the worksheet table has a row for this number.
    virtual bool isWorksheet(int number) = 0;
};

namespace navigation {

// The launcher installs the top layer's navigator before the first hand-over; it must outlive the app.
void use(Navigator& navigator);

void toLogin();
void toCharacterSelection();
void toOutOfDate();
void toSyllabusCheck(AfterSyllabusCheck target);

void toSubjectMap();
void toTopicChooser();
void toWorksheetMap();
void toReportSubjectChooser();
void toReportTopicChooser();
void toCertificate();

// Through the splash, to a worksheet or one of `menuNumber`.
void toDispatcher(int number);

// The same while there is play time left; the subject map when there is none.
void toWorksheetIfTimeLeft(int number);

// Straight to the scene that `build` gives, such as the next key of a key list. If it throws
// `WorksheetUnavailable`, the child is told so and led back to the map; the log names the worksheet, if
// given.
void toActivity(const std::function<ScenePtr()>& build, Seconds fade = 0, std::optional<int> worksheet = {});

// Whether the worksheet table has a row for this number, as the progress file must know.
bool isWorksheet(int number);

// The chosen subtopic's certificate, as the star screen shows it.
std::unique_ptr<Layer> certificate();

}  // namespace navigation
}  // namespace zuvo
