// The forms of `createScene`, and how a row's arguments reach one.
#pragma once

#include <functional>
#include <utility>

#include "app/hud/worksheet.h"
#include "app/navigation.h"
#include "dispatch/worksheet_table.h"

namespace zuvo {

// Builds the activity of a row, which plays `worksheet`, from the row's arguments.
using ActivityFactory = std::function<ScenePtr(const Arguments&, Worksheet)>;

// The arguments are not those that the class's `createScene` takes.
class ArgumentsDoNotFit : public WorksheetUnavailable {
public:
    ArgumentsDoNotFit() : WorksheetUnavailable("its arguments in worksheets.tsv do not fit its class") {}
};

// A form's parameters, as they stand in the table, and then the worksheet that the activity plays. A key
// list arrives with the index of its first key.
template <class... Parameters>
struct Form {
    template <class Activity>
    static ActivityFactory of() {
        if constexpr ((std::same_as<Parameters, ActivityKeyList> || ...)) {
            ScenePtr (*create)(const ActivityKeyList&, std::size_t, Worksheet) = &Activity::createScene;
            return unpacking([create](const ActivityKeyList& keys, Worksheet worksheet) {
                return create(keys, 0, std::move(worksheet));
            });
        } else {
            ScenePtr (*create)(Passed<Parameters>..., Worksheet) = &Activity::createScene;
            return unpacking(create);
        }
    }

private:
    template <class T>
    using Passed = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

    static ActivityFactory unpacking(auto create) {
        return [create](const Arguments& given, Worksheet worksheet) {
            return [&]<std::size_t... index>(std::index_sequence<index...>) {
                if (given.size() != sizeof...(index) ||
                    !(std::holds_alternative<Parameters>(given[index]) && ...)) {
                    throw ArgumentsDoNotFit();
                }
                return create(std::get<Parameters>(given[index])..., std::move(worksheet));
            }
            (std::index_sequence_for<Parameters...>{});
        };
    }
};

namespace form {
using Nothing = Form<>;
using Key = Form<ActivityKey>;
using KeyAndNumber = Form<ActivityKey, int>;
using Number = Form<int>;
using NumberKeyAndFlag = Form<int, ActivityKey, bool>;
using KeyList = Form<ActivityKeyList>;
}  // namespace form

}  // namespace zuvo
