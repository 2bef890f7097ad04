// The class's syllabus, read from the server's reply. It comes from outside: what is unsound is left out and
// logged, so the screens can trust what they get.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/value.h"

namespace zuvo {

struct Subject {
    int id = 0;
    std::string name;
};

struct Subtopic {
    int id = 0;      // the server's, which names its icon
    int number = 0;  // counted from 1 through the whole subject, in the order of the reply
    std::string name;
    std::vector<int> worksheets;  // in playing order
};

struct Topic {
    int id = 0;
    int index = 0;  // its place among the subject's topics, also while others are not shown
    std::string name;
    std::vector<Subtopic> subtopics;
};

class Syllabus {
public:
    explicit Syllabus(std::string_view reply);

    // From `syllabusReply`, which is first filled from the preferences if need be. Nothing when both are
    // empty.
    static std::optional<Syllabus> stored();

    // Whether the reply holds a syllabus at all.
    bool opens() const { return !holder().members().empty(); }

    // The subject map takes the first member for the list of subjects, whatever its name.
    const Array& firstList() const;
    const Array& subjectList() const;

    // The topics of every subject with this id, and their subtopics, in display order.
    std::vector<Topic> topicsOf(int subjectId) const;

private:
    const Value& holder() const;

    Value root_;
};

// In the order of the reply.
std::vector<Subject> readSubjects(const Array& list);

}  // namespace zuvo
