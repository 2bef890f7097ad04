/*
 * Refuses an index past the end when built, so key() can go without a check.
 */
#include "activities/common/key_list_walker.h"

namespace zuvo {

KeyListWalker::KeyListWalker(ActivityKeyList keys, std::size_t index)
    : keys_(std::move(keys)), index_(index) {
    if (index_ >= keys_.size()) throw WorksheetUnavailable("its key list has no key at that place");
}

}  // namespace zuvo
