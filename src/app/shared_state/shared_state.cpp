#include "app/shared_state/shared_state.h"

#include "app/shared_state/preference_keys.h"

namespace zuvo {

int worksheetId;
std::string Connection_Str;
int subjectNo;
std::vector<int> selectedLevel;
bool isRevision;
bool isforAchivement;
int parent_Timer;

void setTimeLeft(int seconds) {
    parent_Timer = seconds;
    preferences::setInt(pref::RemainTimeLimit, seconds);
}

void spendPlaySecond() {
    if (parent_Timer >= 1) setTimeLeft(parent_Timer - 1);
}

void resetSharedState() {
    worksheetId = subjectNo = parent_Timer = 0;
    isRevision = isforAchivement = false;
    Connection_Str.clear();
    selectedLevel.clear();
}

}  // namespace zuvo
