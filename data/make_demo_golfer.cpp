// Makes the demo golfer's file: about 80 rounds over the three years up to
// a week before today on seven courses (two of them with two sets of tees), a
// few tournament rounds, some rounds without a rating or a slope and one
// without a raw score. The last round lies a week back, so that a newcomer can
// type rounds of the days since. The rounds depend only on today's date.
// Usage: make_demo_golfer FILE.TVG
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "records/round_record.h"

namespace {

struct course_tees {
    const char* name;
    int16_t yardage;
    int16_t rating;   // tenths, 0 = not recorded
    uint8_t slope;    // 0 = not recorded
};

const course_tees courses[] = {
    {"OAK HOLLOW BLUE", 6520, 718, 128},   {"OAK HOLLOW WHITE", 6110, 699, 123},
    {"RIVERBEND", 6340, 706, 119},         {"HERON LAKE", 6705, 727, 134},
    {"MEADOWBROOK", 6010, 688, 0},         {"CEDAR RIDGE", 6450, 712, 125},
    {"CEDAR RIDGE FRONT", 5980, 689, 118}, {"SANDY HILLS", 5870, 0, 0},
    {"WILLOW CREEK", 6230, 701, 121},
};
constexpr int course_count = sizeof courses / sizeof courses[0];
constexpr int round_total = 80;

// A small fixed pseudo-random sequence, so that every run makes the same file.
unsigned next_random(unsigned& seed)
{
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
}

uint16_t packed_day(std::time_t t)
{
    std::tm day{};
    gmtime_r(&t, &day);
    return pack_date(day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
}

round_record make_round(int i, std::time_t when, unsigned& seed)
{
    const course_tees& tees = courses[next_random(seed) % course_count];
    round_record round = blank_round();
    round.date = packed_day(when);
    std::memcpy(round.course, tees.name, std::strlen(tees.name));
    round.yardage = tees.yardage;
    round.rating = tees.rating;
    round.slope = tees.slope;
    const int course_par = (tees.rating != 0 ? tees.rating : 690) / 10;
    const int skill = 17 - i / 16;   // the golfer gets better over the years
    int adjusted = course_par + skill + static_cast<int>(next_random(seed) % 11) - 4;
    round.tournament = i % 11 == 7 ? 'T' : ' ';
    if (round.tournament == 'T')
        adjusted -= 5;
    round.adjusted_score = static_cast<uint8_t>(adjusted);
    round.raw_score = static_cast<uint8_t>(adjusted + static_cast<int>(next_random(seed) % 4));
    if (i == 30)
        round.raw_score = 0;
    return round;
}

std::vector<round_record> demo_rounds()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::tm today{};
    today.tm_year = local.tm_year;
    today.tm_mon = local.tm_mon;
    today.tm_mday = local.tm_mday;
    today.tm_hour = 12;
    const std::time_t last = timegm(&today) - 7 * 86400L;
    const long span_days = 3 * 365;
    unsigned seed = 1991;
    std::vector<round_record> rounds;
    for (int i = 0; i < round_total; ++i) {
        const long day = span_days - (span_days * (round_total - 1 - i)) / (round_total - 1);
        rounds.push_back(make_round(i, last - (span_days - day) * 86400L, seed));
    }
    return rounds;
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_demo_golfer FILE.TVG\n");
        return 1;
    }
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    char header[golfer_header_size];
    std::memset(header, ' ', sizeof header);
    std::memcpy(header, "DEMO GOLFER", 11);
    header[golfer_name_length] = 'M';
    std::fwrite(header, sizeof header, 1, file);
    for (const round_record& round : demo_rounds()) {
        uint8_t image[round_record_size];
        encode_round(round, image);
        std::fwrite(image, sizeof image, 1, file);
    }
    return std::fclose(file) == 0 ? 0 : 1;
}
