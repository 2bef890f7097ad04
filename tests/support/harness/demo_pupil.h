// The demo school without its server: for plays that are not about signing in.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zuvo {

// Leaves the preferences as a sign-in and the choice of `character` would, with an hour to play.
void enrolDemoPupil(const std::string& character = "Boy");

// Those in the demo syllabus, which holds all that the sample content serves. Needs no running app.
const std::set<int>& worksheetsWithContent();
std::map<std::string, std::vector<int>> worksheetsWithContentByClass();

}  // namespace zuvo
