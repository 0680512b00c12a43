// The shared tees of the tests of the courses and tees (see tee_fixture.h).
#include "tee_fixture.h"

namespace {

const hole_numbers hole_pars = {4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4};
const hole_numbers stroke_indexes = {7, 3, 15, 1, 11, 5, 17, 9, 13, 8, 16, 2, 12, 4, 18, 10, 6, 14};

}   // namespace

tee_record full_tee(const char* course, const char* name, char gender)
{
    tee_record tee = tee_of(course, name, gender);
    tee.yardage = 6820;
    tee.front_nine = tee_rating{36, 356, 128};
    tee.back_nine = tee_rating{36, 355, 130};
    tee.hole_pars = hole_pars;
    tee.stroke_indexes = stroke_indexes;
    return tee;
}

// The course and the tee's name each fill their field or end with Tab; the
// numbers fill theirs, a rating's "." going on to its tenths.
std::string full_tee_keys(const char* course, const char* name)
{
    std::string keys = std::string(course) + "\t" + name + "\t\t";
    keys += "72"
            "71.1"
            "129"
            "6820";
    keys += "36"
            "35.6"
            "128";
    keys += "36"
            "35.5"
            "130";
    for (int par : hole_pars)
        keys += std::to_string(par);
    for (int index : stroke_indexes)
        keys += (index < 10 ? " " : "") + std::to_string(index);
    return keys;
}
