// The checks of a round's values (see round_checks.h): a table of the number
// ranges with their messages, the calendar of the accepted dates, and the
// checks across the fields in the order the editor has always made them.
#include "records/round_checks.h"

namespace {

// Checks a round's values and answers with a message, an empty one meaning accepted. Single
// numbers are held against a table of ranges, a date against the calendar and today, and the
// fields against each other. check_round() runs these for a whole round and gives the first
// message found. Ratings are compared in tenths, so 72.5 is 725 here.
struct number_rule {
    number_kind kind;
    long low, high;
    const char* message;
};
// clang-format off
const number_rule number_rules[] = {
    {number_kind::yardage, 3000, 7000, "Yardage not 3000 - 7000"},
    {number_kind::raw_score, 50, 255, "Raw Score not 50 - 255"},
    {number_kind::adjusted_score, 50, 198, "Adjusted Score not 50 - 198"},
    {number_kind::rating, 500, 900, "Rating not 50.0 - 90.0"},
    {number_kind::slope, 55, 155, "Slope not 55 - 155"},
};
// clang-format on

const number_rule& rule_of(number_kind kind)
{
    for (const number_rule& rule : number_rules)
        if (rule.kind == kind)
            return rule;
    // Reached only by a kind that has no row, which would then be checked as a yardage; a new kind
    // needs its own row.
    return number_rules[0];
}

bool course_blank(const round_record& round)
{
    // Blank means spaces over the full width; a zero byte counts as content.
    for (char c : round.course)
        if (c != ' ')
            return false;
    return true;
}

bool blank_but_date(const round_record& round)
{
    return course_blank(round) && round.yardage == 0 && round.raw_score == 0 &&
           round.adjusted_score == 0 && round.rating == 0 && round.slope == 0 &&
           round.tournament == ' ';
}

}   // namespace

const char* number_message(number_kind kind)
{
    return rule_of(kind).message;
}

std::string check_number(number_kind kind, long value)
{
    const number_rule& rule = rule_of(kind);
    // Zero is a yardage left out, which a rating can make up for; check_round_fields() asks for
    // one of the two.
    if (kind == number_kind::yardage && value == 0)
        return "";
    // Both ends are accepted: a slope of 155 passes, 156 gives the message.
    return value >= rule.low && value <= rule.high ? "" : rule.message;
}

std::string illegal_date_message(uint16_t today)
{
    return "Illegal Date, must be 01/01/85 to " + mmddyy_text(today);
}

// Years beyond 2084 would wrap the packed date's year field, so they are
// refused before it is made.
std::string check_date(long year, long month, long day, uint16_t today)
{
    // The order matters: a month of 13 ends the test before days_in_month() is asked about it.
    const bool valid =
        year >= first_year && year <= first_year + 99 && month >= 1 && month <= 12 && day >= 1 &&
        day <= days_in_month(static_cast<int>(month), year_field_of(static_cast<int>(year)));
    // Only a valid date gets packed. Packed dates compare in calendar order, so today passes and
    // tomorrow is refused.
    if (!valid ||
        pack_date(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)) > today)
        return illegal_date_message(today);
    return "";
}

round_check check_round_fields(const round_record& round)
{
    // A round without a date is accepted only when the rest is blank too, as an empty row.
    if (round.date == 0) {
        if (!blank_but_date(round))
            return {"Date must be present", round_field::date};
        return {};
    }
    if (round.adjusted_score == 0)
        return {"Adjusted score must be present", round_field::adjusted_score};
    // A raw score of 0 was not given, so there is nothing to compare: adjusted 92 passes with raw
    // 0 but is refused with raw 90.
    if (round.raw_score != 0 && round.adjusted_score > round.raw_score)
        return {"Adjusted score greater than Raw Score", round_field::adjusted_score};
    if (round.yardage == 0 && round.rating == 0)
        return {"Must have either Yardage or Rating or both", round_field::yardage};
    return {};
}

std::string check_round(const round_record& round, uint16_t today)
{
    // A missing date is left to check_round_fields(), which knows whether the row is empty.
    if (round.date != 0) {
        const std::string date =
            check_date(date_year(round.date), date_month(round.date), date_day(round.date), today);
        if (!date.empty())
            return date;
    }
    // The order of the rows picks the message: yardage 2000 with slope 200 reports the yardage.
    const struct {
        number_kind kind;
        long value;
    } numbers[] = {
        {number_kind::yardage, round.yardage},
        {number_kind::raw_score, round.raw_score},
        {number_kind::adjusted_score, round.adjusted_score},
        {number_kind::rating, round.rating},
        {number_kind::slope, round.slope},
    };
    for (const auto& number : numbers) {
        // A field left blank reads as 0, which only the yardage's check takes.
        if (number.value == 0 && number.kind != number_kind::yardage)
            continue;
        const std::string message = check_number(number.kind, number.value);
        if (!message.empty())
            return message;
    }
    // Comes last, so the numbers compared are each zero or in range; the field at fault is dropped
    // here.
    return check_round_fields(round).message;
}

bool is_blank_round(const round_record& round)
{
    return round.date == 0 && blank_but_date(round);
}
