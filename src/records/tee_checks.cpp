// The checks of a tee (see tee_checks.h): the fields a tee needs, each
// number against its range, a nine and the holes given whole or not at all,
// the pars adding up, and each stroke index on one hole.
#include "records/tee_checks.h"

#include <array>

using namespace tee_fields;

namespace {

constexpr size_t nine_holes = tee_hole_count / 2;

constexpr bool is_hole_par(size_t field)
{
    return field >= first_hole_par && field < first_stroke_index;
}

constexpr bool is_stroke_index(size_t field)
{
    return field >= first_stroke_index && field < field_count;
}

}   // namespace

namespace {

constexpr tee_number_range range_of(size_t field)
{
    if (is_hole_par(field))
        return {3, 6, false};
    if (is_stroke_index(field))
        return {1, tee_hole_count, false};
    switch (field) {
    case par: return {54, 80, false};
    case course_rating: return {500, 900, true};
    case slope:
    case front_slope:
    case back_slope: return {55, 155, false};
    case yardage: return {1500, 9999, false};
    case front_par:
    case back_par: return {27, 40, false};
    case front_rating:
    case back_rating: return {250, 450, true};
    default: return {};
    }
}

// Each field's range, and last the empty one of a field that is no number.
constexpr std::array<tee_number_range, field_count + 1> field_ranges = [] {
    std::array<tee_number_range, field_count + 1> table{};
    for (size_t f = 0; f < field_count; ++f)
        table[f] = range_of(f);
    return table;
}();

}   // namespace

const tee_number_range& tee_field_range(size_t field)
{
    return field_ranges[field < field_count ? field : field_count];
}

std::string tee_range_text(size_t field)
{
    const tee_number_range range = tee_field_range(field);
    const auto text = [&](int value) {
        return range.tenths ? decimal_text(value, 1) : std::to_string(value);
    };
    return text(range.low) + " - " + text(range.high);
}

namespace {

// Whether a field holds a number within its range. (A plain yes or no: it
// is asked of every number of a read, where an optional costs more.)
bool number_passes(const tee_reading& reading, size_t field)
{
    const tee_number_range& range = tee_field_range(field);
    const tee_field_reading& read = reading[field];
    return read.kind == tee_field_reading::value && read.number >= range.low &&
           read.number <= range.high;
}

class tee_checker {
public:
    explicit tee_checker(const tee_reading& reading_) : reading(reading_) {}

    std::vector<tee_fault> check()
    {
        check_needed_text(course);
        check_needed_text(tee);
        check_gender();
        for (size_t field : {par, course_rating, slope})
            check_needed_number(field);
        check_number(yardage);
        const bool front = check_nine(front_par);
        const bool back = check_nine(back_par);
        if (front && back && passes(par))
            check_nines_add_up();
        if (check_holes(first_hole_par) && passes(par))
            check_hole_pars_add_up(front, back);
        if (check_holes(first_stroke_index))
            check_each_stroke_index_once();
        return faults;
    }

private:
    const tee_reading& reading;
    std::vector<tee_fault> faults;

    const tee_field_reading& at(size_t field) const { return reading[field]; }
    bool given(size_t field) const { return at(field).kind != tee_field_reading::blank; }
    int number(size_t field) const { return at(field).number; }

    bool passes(size_t field) const { return number_passes(reading, field); }

    void add(tee_fault_kind kind, size_t field) { faults.push_back({kind, field, {}, 0, 0, 0}); }

    void check_needed_text(size_t field)
    {
        if (!given(field))
            add(tee_fault_kind::missing, field);
        else if (at(field).kind == tee_field_reading::unreadable)
            add(tee_fault_kind::unreadable, field);
    }

    void check_gender()
    {
        if (!given(gender))
            add(tee_fault_kind::missing, gender);
        else if (at(gender).kind == tee_field_reading::unreadable ||
                 (number(gender) != 'M' && number(gender) != 'F'))
            add(tee_fault_kind::not_m_or_f, gender);
    }

    // A field that is not given passes; one given passes within its range.
    void check_number(size_t field)
    {
        if (given(field) && !passes(field))
            add(tee_fault_kind::out_of_range, field);
    }

    void check_needed_number(size_t field)
    {
        if (!given(field))
            add(tee_fault_kind::missing, field);
        else
            check_number(field);
    }

    // Each of `count` fields from `first` against its range, then the fault
    // of some of them given and not all; whether all of them passed.
    bool check_group(size_t first, size_t count, tee_fault_kind partly)
    {
        tee_fault fault{partly, first, {}, 0, 0, 0};
        bool all_pass = true;
        for (size_t field = first; field < first + count; ++field) {
            check_number(field);
            if (!given(field))
                fault.missing.push_back(field);
            all_pass = all_pass && passes(field);
        }
        if (!fault.missing.empty() && fault.missing.size() < count) {
            fault.field = fault.missing[0];
            faults.push_back(fault);
        }
        return all_pass;
    }

    bool check_nine(size_t first)
    {
        return check_group(first, 3, tee_fault_kind::nine_partly_given);
    }

    bool check_holes(size_t first)
    {
        return check_group(first, tee_hole_count, tee_fault_kind::holes_partly_given);
    }

    void check_nines_add_up()
    {
        const int sum = number(front_par) + number(back_par);
        if (sum != number(par))
            faults.push_back({tee_fault_kind::nines_add_up, front_par, {}, 0, 0, sum});
    }

    // The pars of the holes from `from` up to `to` against `total`.
    void check_sum(size_t from, size_t to, size_t total)
    {
        int sum = 0;
        for (size_t hole = from; hole < to; ++hole)
            sum += number(first_hole_par + hole);
        if (sum != number(total))
            faults.push_back({tee_fault_kind::hole_pars_add_up,
                              total,
                              {},
                              first_hole_par + from,
                              first_hole_par + to - 1,
                              sum});
    }

    void check_hole_pars_add_up(bool front, bool back)
    {
        check_sum(0, tee_hole_count, par);
        if (front)
            check_sum(0, nine_holes, front_par);
        if (back)
            check_sum(nine_holes, tee_hole_count, back_par);
    }

    // With each of the 18 in 1 .. 18, none twice means each exactly once;
    // the first repeat is named.
    void check_each_stroke_index_once()
    {
        std::array<size_t, tee_hole_count + 1> field_of{};
        for (size_t field = first_stroke_index; field < field_count; ++field) {
            size_t& earlier = field_of[static_cast<size_t>(number(field))];
            if (earlier != 0) {
                faults.push_back({tee_fault_kind::stroke_index_twice, field, {}, earlier, 0, 0});
                return;
            }
            earlier = field;
        }
    }
};

}   // namespace

std::vector<tee_fault> check_tee(const tee_reading& reading)
{
    return tee_checker(reading).check();
}

void put_tee_numbers(const tee_reading& reading, tee_record& tee)
{
    // A field's number where it passes, else 0.
    const auto value = [&](size_t field) {
        return number_passes(reading, field) ? reading[field].number : 0;
    };
    tee.eighteen = {value(par), value(course_rating), value(slope)};
    tee.yardage = value(yardage);
    const auto nine = [&](size_t first) -> std::optional<tee_rating> {
        for (size_t field = first; field < first + 3; ++field)
            if (!number_passes(reading, field))
                return std::nullopt;
        return tee_rating{value(first), value(first + 1), value(first + 2)};
    };
    tee.front_nine = nine(front_par);
    tee.back_nine = nine(back_par);
    const auto holes = [&](size_t first) -> std::optional<hole_numbers> {
        hole_numbers numbers{};
        for (size_t hole = 0; hole < numbers.size(); ++hole) {
            if (!number_passes(reading, first + hole))
                return std::nullopt;
            numbers[hole] = reading[first + hole].number;
        }
        return numbers;
    };
    tee.hole_pars = holes(first_hole_par);
    tee.stroke_indexes = holes(first_stroke_index);
}
