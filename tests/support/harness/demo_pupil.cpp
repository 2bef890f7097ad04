/*
 * Fills the preferences with a signed-in pupil and the demo syllabus, and works out from that
 * syllabus which worksheets can be opened.
 */
#include "support/harness/demo_pupil.h"

#include <fstream>
#include <sstream>

#include "app/shared_state/preference_keys.h"
#include "app/shared_state/shared_state.h"
#include "dispatch/worksheet_table.h"
#include "engine/storage/json.h"

namespace zuvo {
namespace {

std::string demoSyllabus() {
    // A file that cannot be opened gives an empty text here, not an error.
    std::ostringstream text;
    text << std::ifstream(CONTENT_DIR "/demo_syllabus.json").rdbuf();
    return text.str();
}

// Walks lists and objects to any depth. Keys such as "worksheet1" count; "Worksheet" with its
// capital does not, but its contents are still searched. The set drops repeated numbers.
void collectWorksheets(const Value& value, std::set<int>& numbers) {
    for (const Value& item : value.items()) collectWorksheets(item, numbers);
    for (const Member& member : value.members()) {
        if (member.key.starts_with("worksheet")) numbers.insert(member.value.asInt());
        collectWorksheets(member.value, numbers);
    }
}

}  // namespace

void enrolDemoPupil(const std::string& character) {
    // With a class name stored, the harness takes the pupil as signed in and leaves these settings
    // alone.
    preferences::setText(pref::classname_data, "Nursery");
    preferences::setText(pref::UserId, "1");
    preferences::setText(pref::studentName, "Asha");
    preferences::setText(pref::TimeLimit, "60");
    preferences::setText(pref::mydata, demoSyllabus());
    preferences::setText(pref::Selected_Character, character);
    setTimeLeft(3600);
}

const std::set<int>& worksheetsWithContent() {
    // Read once, at the first call, so later calls cost nothing and the returned reference stays
    // valid.
    static const std::set<int> all = [] {
        std::set<int> numbers;
        collectWorksheets(json::read(demoSyllabus()), numbers);
        return numbers;
    }();
    return all;
}

std::map<std::string, std::vector<int>> worksheetsWithContentByClass() {
    std::map<std::string, std::vector<int>> byClass;
    for (const int number : worksheetsWithContent())
        byClass[WorksheetTable::find(number)->activity].push_back(number);
    // Relies on the worksheet table knowing each number of the demo syllabus. The set is sorted,
    // so the numbers of a class come in rising order.
    return byClass;
}

}  // namespace zuvo
