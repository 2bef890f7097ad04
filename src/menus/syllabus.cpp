/*
 * Parses the reply once into `root_` and reads subjects, topics and subtopics out of it on demand.
 * On the way, lists of pointers into that tree are filtered, sorted and cut; only the finished
 * structs hold copies, so the pointers must not outlive the Syllabus. In topicsOf the subtopics
 * are numbered first, in the order of the reply, and the sorting by display order follows.
 */
#include "menus/syllabus.h"

#include <algorithm>
#include <map>

#include "app/shared_state/preference_keys.h"
#include "app/shared_state/shared_state.h"
#include "engine/base/log.h"
#include "engine/storage/json.h"

namespace zuvo {
namespace {

constexpr std::size_t mostSubjects = 20;
constexpr std::size_t mostTopics = 50;
constexpr std::size_t mostSubtopics = 999;  // of a whole subject
constexpr std::size_t mostWorksheets = 498;
constexpr int lastDisplayOrder = 300;
constexpr int lastSubtopicId = 999;

using Objects = std::vector<const Value*>;
using Numbers = std::map<const Value*, int>;

template <class Item>
void keepAtMost(std::vector<Item>& items, std::size_t most, std::string_view what) {
    if (items.size() <= most) return;
    log::warning("Syllabus: {} {} too many are left out", items.size() - most, what);
    items.resize(most);
}

void appendObjects(Objects& objects, const Array& list) {
    for (const Value& item : list) {
        if (item.isDictionary()) {
            objects.push_back(&item);
        } else {
            log::warning("Syllabus: an entry that is no object is left out");
        }
    }
}

Objects objectsOf(const Array& list) {
    Objects objects;
    appendObjects(objects, list);
    return objects;
}

// Gaps close up, and those with one order follow each other as in the reply.
Objects inDisplayOrder(const Objects& objects, std::string_view orderMember) {
    // A multimap keeps equal keys in the order of insertion: the orders 3, 1, 3 come out as 1, the
    // first 3, the second 3. A repeated order is therefore only logged, and both entries stay.
    std::multimap<int, const Value*> byOrder;
    for (const Value* object : objects) {
        const int order = json::integer(*object, orderMember);
        if (order < 1 || order > lastDisplayOrder) {
            log::warning("Syllabus: the entry with {} {} is left out", orderMember, order);
            continue;
        }
        if (byOrder.contains(order)) log::warning("Syllabus: {} {} is repeated", orderMember, order);
        byOrder.emplace(order, object);
    }
    Objects ordered;
    for (const auto& entry : byOrder) ordered.push_back(entry.second);
    return ordered;
}

std::vector<int> readWorksheets(const Value& subtopic) {
    const Array& list = json::member(subtopic, "Worksheet").items();
    const int announced = json::integer(subtopic, "Total Worksheet");
    // Neither number is relied on alone: 5 announced with 3 found reads 3, 2 announced with 3
    // found reads 2, and a negative one reads none.
    const int count = std::clamp(announced, 0, static_cast<int>(list.size()));
    if (count != announced) log::warning("Syllabus: {} worksheets announced, {} found", announced, count);

    std::vector<int> worksheets;
    // Each entry names its member after its own place, counted from 1: the third is read from
    // "worksheet3".
    for (int place = 1; place <= count; ++place) {
        // The dispatcher would take a negative number for a menu.
        worksheets.push_back(std::max(0, json::integer(list[place - 1], fmt::format("worksheet{}", place))));
    }
    keepAtMost(worksheets, mostWorksheets, "worksheets");
    return worksheets;
}

Numbers numberSubtopics(const Objects& topics) {
    Numbers numbers;
    for (const Value* topic : topics) {
        for (const Value& subtopic : json::member(*topic, "SubTopic").items()) {
            // The key is the entry's address in the tree, so a lookup needs that same entry and
            // not a copy. With 3 subtopics in the first topic, the second topic starts at 4.
            // Entries that are left out later have used up a number too, so the numbers shown can
            // have gaps.
            numbers.emplace(&subtopic, numbers.size() + 1);
        }
    }
    return numbers;
}

std::vector<Subtopic> readSubtopics(const Value& topic, const Numbers& numbers) {
    std::vector<Subtopic> subtopics;
    const Objects listed = objectsOf(json::member(topic, "SubTopic").items());
    for (const Value* subtopic : inDisplayOrder(listed, "SubtopicDisplayOrder")) {
        const int id = json::integer(*subtopic, "subtopicId");
        if (id < 0 || id > lastSubtopicId) {
            log::warning("Syllabus: the subtopic with the id {} is left out", id);
            continue;
        }
        subtopics.push_back(
            {id, numbers.at(subtopic), json::text(*subtopic, "SubtopicName"), readWorksheets(*subtopic)});
    }
    return subtopics;
}

}  // namespace

Syllabus::Syllabus(std::string_view reply) : root_(json::read(reply)) {}

std::optional<Syllabus> Syllabus::stored() {
    // The preferences are read only while `syllabusReply` is empty; afterwards later calls parse
    // the text kept there.
    if (syllabusReply.empty()) syllabusReply = preferences::getText(pref::mydata);
    if (syllabusReply.empty()) return std::nullopt;
    return Syllabus(syllabusReply);
}

const Value& Syllabus::holder() const {
    return json::member(root_, "syllabus");
}

const Array& Syllabus::firstList() const {
    // Without a member, begin() would have nothing to point to, so the items of a null value stand
    // in.
    return (opens() ? holder().members().begin()->value : Value::null()).items();
}

const Array& Syllabus::subjectList() const {
    return json::member(holder(), "Subject").items();
}

std::vector<Topic> Syllabus::topicsOf(int subjectId) const {
    Objects listed;
    for (const Value& subject : subjectList()) {
        // There is no stop at the first match: a subject listed twice has the topics of both
        // entries gathered into one list.
        if (json::integer(subject, "SubjectId") != subjectId) continue;
        appendObjects(listed, json::member(subject, "Topic").items());
    }
    // This must come before the sorting, which changes the order and drops topics.
    const Numbers numbers = numberSubtopics(listed);
    listed = inDisplayOrder(listed, "TopicDisplayOrder");
    keepAtMost(listed, mostTopics, "topics");

    std::vector<Topic> topics;
    std::size_t room = mostSubtopics;
    for (const Value* topic : listed) {
        std::vector<Subtopic> subtopics = readSubtopics(*topic, numbers);
        // All topics draw on one allowance of 999: after a topic with 600 subtopics, one with 500
        // keeps 399. Later topics are still listed, but with no subtopics.
        keepAtMost(subtopics, room, "subtopics");
        // Counted before the move below, after which the vector's size can't be relied on.
        room -= subtopics.size();
        topics.push_back({json::integer(*topic, "topicId"), static_cast<int>(topics.size()),
                          json::text(*topic, "TopicName"), std::move(subtopics)});
    }
    return topics;
}

std::vector<Subject> readSubjects(const Array& list) {
    std::vector<Subject> subjects;
    for (const Value* subject : objectsOf(list)) {
        subjects.push_back({json::integer(*subject, "SubjectId"), json::text(*subject, "SubjectName")});
        log::debug("subject name - > {} ", subjects.back().name);
        log::debug("subject Id - > {}  ", subjects.back().id);
    }
    keepAtMost(subjects, mostSubjects, "subjects");
    return subjects;
}

}  // namespace zuvo
