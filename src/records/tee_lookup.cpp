// The tees of a course and the shown names of courses and tees (see
// tee_lookup.h).
#include "records/tee_lookup.h"

namespace {

char ascii_upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool is_m_or_f(char gender)
{
    return gender == 'M' || gender == 'F';
}

}   // namespace

std::string course_name_text(const char (&course)[course_name_length])
{
    std::string text(course, course_name_length);
    text.erase(text.find_last_not_of(std::string(" \0", 2)) + 1);
    return text;
}

bool same_course(const char (&a)[course_name_length], const char (&b)[course_name_length])
{
    const std::string first = course_name_text(a), second = course_name_text(b);
    if (first.size() != second.size())
        return false;
    for (size_t i = 0; i < first.size(); ++i)
        if (ascii_upper(first[i]) != ascii_upper(second[i]))
            return false;
    return true;
}

std::vector<int> tees_of_course(const tee_table& table, const char (&course)[course_name_length],
                                char gender)
{
    std::vector<int> found;
    for (size_t i = 0; i < table.tees.size(); ++i) {
        const tee_record& tee = table.tees[i];
        if (same_course(tee.course, course) && (!is_m_or_f(gender) || tee.gender == gender))
            found.push_back(static_cast<int>(i));
    }
    return found;
}

std::string tee_key_shown(const tee_record& tee)
{
    return course_name_text(tee.course) + " " + tee.tee + " " + tee.gender;
}

std::string yardage_text(int yards)
{
    std::string text = std::to_string(yards);
    for (int at = static_cast<int>(text.size()) - 3; at > (yards < 0 ? 1 : 0); at -= 3)
        text.insert(static_cast<size_t>(at), ",");
    return text;
}
