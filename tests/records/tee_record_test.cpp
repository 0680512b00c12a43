// A tee's key and order (course, tee, gender, as bytes) and the equality of
// two tees field by field.
#include <gtest/gtest.h>

#include <cstring>

#include "records/tee_record.h"
#include "test_support.h"

namespace {

TEST(tee_record, keys_in_the_order_of_their_bytes)
{
    struct order_case {
        tee_record first, second;
    };
    // PINE goes before PINE VALLEY, a name before a longer one that begins with it. BLUE M before
    // RED F shows that the tee outranks the gender. The bytes must be compared unsigned: \x82 is
    // 130 and follows Z (90), but as a signed char it would be -126 and come first.
    const order_case cases[] = {
        {tee_of("PINE", "BLUE", 'M'), tee_of("PINE VALLEY", "BLUE", 'M')},
        {tee_of("PINE", "ZZ", 'M'), tee_of("PINEHURST", "A", 'F')},   // the course first
        {tee_of("PINE", "BLUE", 'M'), tee_of("PINE", "BLUEX", 'M')},
        {tee_of("PINE", "BLUE", 'M'), tee_of("PINE", "RED", 'F')},
        {tee_of("PINE", "BLUE", 'F'), tee_of("PINE", "BLUE", 'M')},
        {tee_of("ZEBRA", "BLUE", 'M'), tee_of("\x82TANG", "BLUE", 'M')},   // a code-page letter
        {tee_of("PINE", "BLUE", 'M'), tee_of("PINE", "\x90", 'M')},
    };
    for (const order_case& c : cases) {
        SCOPED_TRACE(std::string(c.first.course, course_name_length) + c.first.tee);
        // Checked both ways round, so a comparison that ignores the order of its arguments fails.
        EXPECT_LT(compare_tee_keys(c.first, c.second), 0);
        EXPECT_GT(compare_tee_keys(c.second, c.first), 0);
        EXPECT_FALSE(same_tee_key(c.first, c.second));
    }
}

TEST(tee_record, same_key_equal_only_when_every_field_is)
{
    tee_record on_file = tee_of("PINE VALLEY", "BLUE", 'M');
    on_file.hole_pars = hole_numbers{4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 5, 3, 4, 4, 4, 3, 5, 4};
    tee_record same = tee_of("PINE VALLEY", "BLUE", 'M');
    same.hole_pars = on_file.hole_pars;
    EXPECT_EQ(on_file, same);
    // Copied only after the hole pars are set, so each copy differs from on_file in the one field
    // changed below.
    tee_record other_par = on_file, no_pars = on_file, with_front = on_file, longer = on_file;
    other_par.hole_pars->back() = 5;
    no_pars.hole_pars.reset();
    with_front.front_nine = tee_rating{36, 356, 128};
    longer.yardage = 6820;
    for (const tee_record& changed : {other_par, no_pars, with_front, longer}) {
        // The key must still match while the records differ; a merge relies on this to tell a
        // replacement from a new tee.
        EXPECT_TRUE(same_tee_key(on_file, changed));
        EXPECT_NE(on_file, changed);
    }
}

}   // namespace
