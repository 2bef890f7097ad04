// A list of keys that an activity plays one after another, each key in a scene of its own. The worksheet goes
// on from one key's scene to the next, so the star screen after the last key counts the wrong answers and the
// seconds of them all.
#pragma once

#include "activities/common/activity_data.h"
#include "app/hud/worksheet.h"
#include "app/navigation.h"
#include "engine/scene/scene.h"

namespace zuvo {

class KeyListWalker {
public:
    // Refuses an index outside the list, and so an empty list.
    KeyListWalker(ActivityKeyList keys, std::size_t index);

    const ActivityKey& key() const { return keys_[index_]; }
    std::size_t index() const { return index_; }
    bool isFirst() const { return index_ == 0; }
    bool isLast() const { return index_ + 1 == keys_.size(); }

    // The entries of all keys, read at once so that a bad later key stops the worksheet before it begins.
    template <class Reader>
    auto entries(const std::string& file, Reader read) const {
        return readEntries(file, keys_, read);
    }

    // Opens the next key's scene through the activity's own `createScene(keys, index, worksheet)`, in which
    // `worksheet` goes on; false after the last.
    template <class Activity>
    bool next(const Worksheet& worksheet) const {
        if (isLast()) return false;
        navigation::toActivity([keys = keys_, index = index_ + 1, &worksheet] {
            return Activity::createScene(keys, index, worksheet.continued());
        });
        return true;
    }

private:
    ActivityKeyList keys_;
    std::size_t index_;
};

// The scene of the key at `index`, an `Activity(worksheet, walker, entry)`, once every key's entry in `file`
// has been read.
template <class Activity, class Reader>
ScenePtr makeKeyListScene(const ActivityKeyList& keys, std::size_t index, Worksheet worksheet,
                          const std::string& file, Reader read) {
    KeyListWalker walker(keys, index);
    auto entries = walker.entries(file, read);
    return makeScene<Activity>(std::move(worksheet), std::move(walker), std::move(entries.at(index)));
}

}  // namespace zuvo
