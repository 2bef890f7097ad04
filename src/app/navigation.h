// Every hand-over from one screen to another. Screens call these, and so never include each other;
// src/navigation/navigation.cpp, the top layer, alone knows them all.
#pragma once

#include <functional>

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

namespace navigation {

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
// `WorksheetUnavailable`, the child is told so and led back to the map.
void toActivity(const std::function<ScenePtr()>& build, Seconds fade = 0);

// Whether the worksheet table has a row for this number, as the progress file must know.
bool isWorksheet(int number);

// The chosen subtopic's certificate, as the star screen shows it.
std::unique_ptr<Layer> certificate();

}  // namespace navigation
}  // namespace zuvo
