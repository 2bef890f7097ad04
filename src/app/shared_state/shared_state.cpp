/*
 * Holds the shared globals, and pairs each second of play spent with the preference that records
 * it.
 */
#include "app/shared_state/shared_state.h"

#include "app/shared_state/preference_keys.h"

namespace zuvo {

std::string syllabusReply;
int chosenSubject;
std::vector<int> subtopicWorksheets;
bool isRevision;
bool onReportPath;
int playSecondsLeft;

void setTimeLeft(int seconds) {
    playSecondsLeft = seconds;
    preferences::setInt(pref::RemainTimeLimit, seconds);
}

void spendPlaySecond() {
    if (playSecondsLeft >= 1) setTimeLeft(playSecondsLeft - 1);
}

void resetSharedState() {
    // Set directly, not through `setTimeLeft`, so the stored limit keeps its value.
    chosenSubject = playSecondsLeft = 0;
    isRevision = onReportPath = false;
    syllabusReply.clear();
    subtopicWorksheets.clear();
}

}  // namespace zuvo
