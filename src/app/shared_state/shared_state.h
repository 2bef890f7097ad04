// What the screens and activities share for the life of the app. All of it lives on the main thread.
#pragma once

#include <string>
#include <vector>

namespace zuvo {

// The running worksheet (its number, errors, seconds, instruction and free play) is its activity's: its
// `Worksheet`, which the HUD (StarCount) shows.

// ---- The child's place in the syllabus

extern std::string syllabusReply;            // the syllabus as the server last sent it
extern int chosenSubject;                    // the chosen subject's id
extern std::vector<int> subtopicWorksheets;  // the chosen subtopic's worksheets, in order
extern bool isRevision;                      // only what is due for revision is offered
extern bool onReportPath;                    // the child is on the report path

// ---- The play-time budget

extern int playSecondsLeft;  // seconds left

// Sets `playSecondsLeft` and its preference, without saving.
void setTimeLeft(int seconds);

// One second of play less, while any is left.
void spendPlaySecond();

// Back to how a new process starts.
void resetSharedState();

}  // namespace zuvo
