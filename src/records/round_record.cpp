// Byte images of round records, the calendar of packed dates and the
// MM/DD/YY text of a date.
#include "records/round_record.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

void put16(uint8_t* at, uint16_t value)
{
    // Low byte first by shifts, whatever the machine's own byte order: 0x1234 is stored as 34 12.
    at[0] = static_cast<uint8_t>(value & 0xff);
    at[1] = static_cast<uint8_t>(value >> 8);
}

uint16_t get16(const uint8_t* at)
{
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

}   // namespace

round_record blank_round()
{
    round_record round;
    // The course has no default value in the struct, so without this its bytes would be
    // indeterminate.
    std::memset(round.course, ' ', course_name_length);
    return round;
}

// Each field goes to a fixed offset, because the struct in memory may hold padding that the
// 33-byte image must not have. decode_round reads the same offsets, so the two change together.
void encode_round(const round_record& round, uint8_t out[round_record_size])
{
    put16(out + 0, round.date);
    std::memcpy(out + 2, round.course, course_name_length);
    put16(out + 25, static_cast<uint16_t>(round.yardage));
    out[27] = round.raw_score;
    out[28] = round.adjusted_score;
    put16(out + 29, static_cast<uint16_t>(round.rating));
    out[31] = round.slope;
    out[32] = static_cast<uint8_t>(round.tournament);
}

round_record decode_round(const uint8_t in[round_record_size])
{
    round_record round;
    round.date = get16(in + 0);
    std::memcpy(round.course, in + 2, course_name_length);
    // The cast back to signed restores a negative value that encode_round wrote as unsigned.
    round.yardage = static_cast<int16_t>(get16(in + 25));
    round.raw_score = in[27];
    round.adjusted_score = in[28];
    round.rating = static_cast<int16_t>(get16(in + 29));
    round.slope = in[31];
    round.tournament = static_cast<char>(in[32]);
    return round;
}

bool is_leap_year_field(int year_field)
{
    // Field 0 is 1985, so 1988 is field 3 and 2000 is field 15, both leaving 3.
    return year_field % 4 == 3;
}

int days_in_month(int month, int year_field)
{
    if (month == 4 || month == 6 || month == 9 || month == 11)
        return 30;
    if (month == 2)
        return is_leap_year_field(year_field) ? 29 : 28;
    return 31;
}

std::string mmddyy_text(int month, int day, int year)
{
    char text[16];
    std::snprintf(text, sizeof text, "%2.2d/%2.2d/%2.2d", month, day, two_digit_year(year));
    return text;
}

std::string mmddyy_text(uint16_t date)
{
    return mmddyy_text(date_month(date), date_day(date), date_year(date));
}

std::string date_text(uint16_t date)
{
    // Unpacked like other dates, 0 would read 00/00/85.
    return date == 0 ? "  /  /  " : mmddyy_text(date);
}

std::string decimal_text(int value, int decimals, int width)
{
    // Written from the right: the fraction's digits, the point, the whole
    // part's digits (at least one) and the sign.
    char text[24];
    char* at = text + sizeof text;
    // Widened before the sign is turned, as the lowest int has no positive int.
    long magnitude = value < 0 ? -static_cast<long>(value) : value;
    // Runs once per decimal even when the digits run out, so 5 with two decimals gives "05" after
    // the point.
    for (int d = 0; d < decimals; ++d, magnitude /= 10)
        *--at = static_cast<char>('0' + magnitude % 10);
    *--at = '.';
    do {
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (value < 0)
        *--at = '-';
    const size_t length = static_cast<size_t>(text + sizeof text - at);
    // Compared before subtracting, since the unsigned difference would wrap; text wider than the
    // field is kept whole.
    const size_t pad =
        length < static_cast<size_t>(std::max(width, 0)) ? static_cast<size_t>(width) - length : 0;
    return std::string(pad, ' ') + std::string(at, length);
}

std::string round_image(const round_record& round)
{
    uint8_t image[round_record_size];
    encode_round(round, image);
    // The length is passed because the image can contain zero bytes.
    return std::string(reinterpret_cast<const char*>(image), round_record_size);
}

std::string rounds_text(long count)
{
    return std::to_string(count) + (count == 1 ? " round" : " rounds");
}
