/*
 * Registers fillAGapOf for this screen; the template argument names its type.
 */
#include "activities/blanks/fill_blanks_type_2.h"

#include "support/players/sentence_blanks.h"

namespace zuvo {
namespace {

const bool joined = addPlayer("fill_blanks_type_2", {fillAGapOf<fill_blanks_type_2>});

}  // namespace
}  // namespace zuvo
