// Runs many independent plays in one process for each core, since a process holds one app at a time.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zuvo {

enum class Verdict { notRun, passed, skipped, failed };

struct Trial {
    std::string name;              // enough to repeat it: the worksheet and the seed
    std::function<Verdict()> run;  // fails by throwing
};

// Prints each failure with its trial's name. A crash or a hang fails its trial; a leak fails the last one
// of its process.
std::vector<Verdict> runTrials(const std::vector<Trial>& trials);

// Prints "<title>: N passed, N failed" and gives the exit status.
int summarise(const std::string& title, const std::vector<Verdict>& verdicts);

void check(bool holds, const std::string& otherwise);

}  // namespace zuvo
