// The fixture for the games in which balloons, balls or boats pass by.
#pragma once

#include <algorithm>

#include "support/app_test.h"

namespace zuvo {

template <class Carrier>
class PassingItemsTest : public AppTest {
protected:
    // An entry whose items are the words "w0", "w1"..., with these tags.
    static Value words(const std::vector<int>& tags) {
        Value names;
        Value sizes;
        for (std::size_t index = 0; index < tags.size(); ++index) {
            names.append("w" + std::to_string(index));
            sizes.append(40);
        }
        return Dictionary{{"which_type", 1},
                          {"max_image", tags.size() - 1},
                          {"image_name", names},
                          {"scale", sizes},
                          {"tag", Array(tags.begin(), tags.end())},
                          {"Final_ans", Array{"sought", 40}},
                          {"Sound", "Tool_Sound.ogg"},
                          {"hint_sound", "hint.ogg"}};
    }

    // The next one of that kind that a child could tap.
    Carrier& waitFor(Answer answer) {
        Carrier* found = nullptr;
        const auto isRight = [](const Carrier& carrier) {
            if constexpr (requires { carrier.right(); }) {
                return carrier.right();
            } else {
                return carrier.right;
            }
        };
        const auto inReach = [&](Carrier* carrier) {
            found = carrier;
            return isRight(*carrier) == (answer == Answer::right) && carrier->opacity() != 250 &&
                   Rect{{200, 50}, {600, 500}}.contains(carrier->frameBox().centre());
        };
        if (!waitUntil([&] { return std::ranges::any_of(nodes<Carrier>(), inReach); }, 120)) {
            throw std::runtime_error("none came");
        }
        return *found;
    }

    // Leaves the clock at the last tap.
    void answerRight(int times) {
        for (int answer = 0; answer < times; ++answer) {
            if (answer > 0) wait(2.1);
            tap(waitFor(Answer::right));
        }
    }
};

}  // namespace zuvo
