/*
 * Registers the shared fillAGapOf player, instantiated for this screen's type.
 */
#include "activities/blanks/fill_blanks_1.h"

#include "support/players/sentence_blanks.h"

namespace zuvo {
namespace {

const bool joined = addPlayer("fill_blanks_1", {fillAGapOf<fill_blanks_1>});

}  // namespace
}  // namespace zuvo
