// Joins the worksheet table to the activity classes.
#pragma once

#include "app/hud/worksheet.h"
#include "dispatch/worksheet_table.h"
#include "engine/scene/scene.h"

namespace zuvo {

// The entry's arguments, drawn anew when it has several outcomes.
const Arguments& drawArguments(const WorksheetEntry& entry);

bool isBuilt(const std::string& activity);

// The class `activity` with `arguments`, playing `worksheet`; without one, it plays a worksheet that no row
// opened, and records nothing. Throws `WorksheetUnavailable` for a class that is not built, and when the
// activity's data is unsound.
ScenePtr createActivity(const std::string& activity, const Arguments& arguments, Worksheet worksheet = {});

}  // namespace zuvo
