// The tee form read back: each field's cells as a tee's field (a number of
// digits, blanks around it taken), checked by the tee's checks, and each
// fault worded as the round editor words its own, naming the field by its
// label on the form: "Slope not 55 - 155".
#include <string>

#include "screen/screen.h"
#include "tees/tee_form.h"

namespace tees {

namespace {

using namespace tee_fields;

std::string cells_of(int f)
{
    const form_field& at = form_field_at(f);
    std::string text;
    for (int col = at.col; col <= at.last(); ++col)
        text += static_cast<char>(get_char(col, at.row));
    return text;
}

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool all_digits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Blank and unreadable are kept apart, as a blank field may be allowed where a wrong one is not.
// Blanks around the digits are dropped but one between them is not: " 72" reads as 72, "7 2" is
// unreadable. The form's widest number has four cells, so std::stoi cannot overflow.
tee_field_reading number_of(const std::string& cells)
{
    const std::string text = trimmed(cells);
    if (text.empty())
        return {};
    if (!all_digits(text))
        return {tee_field_reading::unreadable, 0};
    return {tee_field_reading::value, std::stoi(text)};
}

// The whole strokes and the tenths of a rating's two fields: 71.1 is 711;
// tenths left blank are 0.
tee_field_reading rating_of(int f)
{
    const std::string whole = trimmed(cells_of(f)), tenths = trimmed(cells_of(f + 1));
    if (whole.empty() && tenths.empty())
        return {};
    // Tenths without whole strokes are unreadable, because an empty text does not pass all_digits.
    // Whole strokes alone are enough: "71" with blank tenths gives 71 * 10 + 0 = 710.
    if (!all_digits(whole) || (!tenths.empty() && !all_digits(tenths)))
        return {tee_field_reading::unreadable, 0};
    return {tee_field_reading::value,
            std::stoi(whole) * 10 + (tenths.empty() ? 0 : tenths[0] - '0')};
}

// The label of a tee's field on the form.
std::string label_of(size_t field)
{
    // The tests go from the highest field numbers down, so the hole pars are reached only after
    // the stroke indexes are ruled out, and what remains indexes the list below.
    if (field >= first_stroke_index)
        return "Stroke index of hole " + std::to_string(field - first_stroke_index + 1);
    if (field >= first_hole_par)
        return "Par of hole " + std::to_string(field - first_hole_par + 1);
    // Indexed by the tee's field number, so the entries must keep the order of tee_fields.
    static const char* const labels[] = {
        "Course name",
        "Tee",
        "Gender",
        "Par",
        "Rating",
        "Slope",
        "Yardage",
        "Front nine par",
        "Front nine rating",
        "Front nine slope",
        "Back nine par",
        "Back nine rating",
        "Back nine slope",
    };
    return labels[field];
}

// "Hole pars add up to 71, not par 72", "Hole pars 1 - 9 add up to 35, not
// front nine par 36".
std::string sum_message(const tee_fault& fault, const tee_reading& fields)
{
    std::string holes = "Hole pars";
    // Only a nine's sum names its holes. The fault's first and last are field numbers, so taking
    // off first_hole_par and adding 1 turns them into hole numbers counted from 1.
    if (fault.field != par)
        holes += " " + std::to_string(fault.first - first_hole_par + 1) + " - " +
                 std::to_string(fault.last - first_hole_par + 1);
    std::string total = label_of(fault.field);
    // The label stands in mid-sentence here, so its capital is made small: "Front nine par"
    // becomes "front nine par".
    total[0] = static_cast<char>(total[0] - 'A' + 'a');
    return holes + " add up to " + std::to_string(fault.sum) + ", not " + total + " " +
           std::to_string(fields[fault.field].number);
}

}   // namespace

// Reading refuses nothing itself: the tee is filled in even when there are faults, so a caller
// must see that faults is empty before keeping it.
form_reading read_form()
{
    form_reading read;
    read.tee = blank_tee();
    const std::string course_cells = cells_of(form_field_of(course));
    if (!trimmed(course_cells).empty()) {
        // For the course and the tee's name the reading only tells that something was typed; the 0
        // carries no meaning and the text goes into the tee itself.
        read.fields[course] = {tee_field_reading::value, 0};
        // The cells are copied untrimmed and fill the whole array, blanks included, which is the
        // form played_on compares with.
        course_cells.copy(read.tee.course, course_name_length);
    }
    read.tee.tee = trimmed(cells_of(form_field_of(tee)));
    if (!read.tee.tee.empty())
        read.fields[tee] = {tee_field_reading::value, 0};
    const char letter = cells_of(form_field_of(gender))[0];
    if (letter != ' ') {
        // The letter's character code serves as the field's number. It is taken as typed, without
        // changing its case, and judging it is left to check_tee.
        read.fields[gender] = {tee_field_reading::value, letter};
        read.tee.gender = letter;
    }
    // Counts on the numbers being all the fields from par to the last, with course, tee and gender
    // numbered before them.
    for (size_t field = par; field < field_count; ++field) {
        const int f = form_field_of(field);
        read.fields[field] = is_rating(field) ? rating_of(f) : number_of(cells_of(f));
    }
    read.faults = check_tee(read.fields);
    put_tee_numbers(read.fields, read.tee);
    return read;
}

std::string fault_message(const tee_fault& fault, const tee_reading& fields)
{
    const std::string label = label_of(fault.field);
    switch (fault.kind) {
    case tee_fault_kind::unreadable: return label + " holds a character a name may not";
    case tee_fault_kind::missing:
        // A gender left blank gets the same words as a wrong one, since they already say what to
        // type.
        return fault.field == gender ? "Gender not M or F" : label + " must be present";
    case tee_fault_kind::not_m_or_f: return "Gender not M or F";
    case tee_fault_kind::out_of_range: return label + " not " + tee_range_text(fault.field);
    case tee_fault_kind::nine_partly_given: {
        // Back nine fields are numbered after the front nine's, so one comparison tells the two
        // apart.
        const std::string nine = fault.field >= back_par ? "Back nine" : "Front nine";
        return nine + " needs its par, rating and slope, or none of them";
    }
    case tee_fault_kind::holes_partly_given: return label + " missing: give all 18 holes or none";
    case tee_fault_kind::nines_add_up:
        return "Front and back nine pars add up to " + std::to_string(fault.sum) + ", not par " +
               std::to_string(fields[par].number);
    case tee_fault_kind::hole_pars_add_up: return sum_message(fault, fields);
    case tee_fault_kind::stroke_index_twice:
        return "Stroke index " + std::to_string(fields[fault.field].number) + " stands twice";
    }
    return label;
}

int field_of_fault(const tee_fault& fault)
{
    // When hole pars do not add up, fault.field is the total they were held against, so the cursor
    // goes to the first hole of the sum instead.
    return form_field_of(fault.kind == tee_fault_kind::hole_pars_add_up ? fault.first
                                                                        : fault.field);
}

}   // namespace tees
