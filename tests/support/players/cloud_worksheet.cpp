/*
 * Taps the first cloud of the wanted kind that is neither resting nor out of reach; if there is
 * none, the move ends without a tap.
 */
#include "activities/character_worksheets/cloud_worksheet.h"

#include "support/harness/player.h"

namespace zuvo {
namespace {

void tapCloud(Harness& app, Answer answer) {
    for (const Cloud* cloud : app.nodes<Cloud>()) {
        if (cloud->right() == (answer == Answer::right) && !cloud->resting() &&
            isReachable(app, cloud->position())) {
            return app.tap(cloud->position());
        }
    }
}

const bool joined = addPlayer("cloud_worksheet", {tapCloud});

}  // namespace
}  // namespace zuvo
