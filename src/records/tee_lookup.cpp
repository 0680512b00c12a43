// The tees of a course and the shown names of courses and tees (see
// tee_lookup.h).
#include "records/tee_lookup.h"

namespace {

// Bytes outside a-z, accented code page letters included, pass unchanged whatever the locale.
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
    // The length 2 keeps the NUL in the set of blanks; for an all-blank field npos + 1 wraps to 0
    // and the whole text goes.
    text.erase(text.find_last_not_of(std::string(" \0", 2)) + 1);
    return text;
}

bool same_name(std::string_view a, std::string_view b)
{
    const auto without_trailing_blanks = [](std::string_view name) {
        const size_t end = name.find_last_not_of(std::string_view(" \0", 2));
        return name.substr(0, end == std::string_view::npos ? 0 : end + 1);
    };
    a = without_trailing_blanks(a);
    b = without_trailing_blanks(b);
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ascii_upper(a[i]) != ascii_upper(b[i]))
            return false;
    return true;
}

bool same_course(const char (&a)[course_name_length], const char (&b)[course_name_length])
{
    // The field has no terminator, so its length must be given.
    return same_name(std::string_view(a, course_name_length),
                     std::string_view(b, course_name_length));
}

// The indexes hold only until put_tee inserts or delete_tee removes a tee.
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
    // Working from the right keeps the places still to come valid: 1234567 gets its commas at 4,
    // then 1, giving "1,234,567". A minus sign raises the limit to 1, so -820 does not become
    // "-,820".
    for (int at = static_cast<int>(text.size()) - 3; at > (yards < 0 ? 1 : 0); at -= 3)
        text.insert(static_cast<size_t>(at), ",");
    return text;
}
