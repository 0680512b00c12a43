// The run's table of tees: a tee put in its key's place or in place of the
// tee of its key, found and deleted, each change marking the table changed.
#include "records/tee_table.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

std::string keys_of(const tee_table& table)
{
    std::string keys;
    for (const tee_record& tee : table.tees)
        keys += (keys.empty() ? "" : ", ") + tee_key_text(tee);
    return keys;
}

TEST(tee_table_test, tees_keep_the_table_order_and_a_key_stands_once)
{
    tee_table table;
    EXPECT_EQ(put_tee(table, tee_of("PINE VALLEY", "WHITE", 'M')), 0);
    EXPECT_EQ(put_tee(table, tee_of("OAKMONT", "BLUE", 'M')), 0);
    EXPECT_EQ(put_tee(table, tee_of("PINE VALLEY", "BLUE", 'F')), 1);
    EXPECT_EQ(put_tee(table, tee_of("PINE VALLEY", "BLUE", 'M')), 2);
    EXPECT_TRUE(table.changed);
    EXPECT_EQ(keys_of(table),
              "OAKMONT BLUE M, PINE VALLEY BLUE F, PINE VALLEY BLUE M, PINE VALLEY WHITE M");

    table.changed = false;
    tee_record longer = tee_of("PINE VALLEY", "BLUE", 'M');
    longer.yardage = 6820;
    EXPECT_EQ(put_tee(table, longer), 2);
    EXPECT_EQ(table.tees.size(), 4u);
    EXPECT_EQ(table.tees[2].yardage, 6820);
    EXPECT_TRUE(table.changed);

    EXPECT_EQ(find_tee(table, tee_of("PINE VALLEY", "WHITE", 'M')), 3);
    EXPECT_EQ(find_tee(table, tee_of("PINE VALLEY", "WHITE", 'F')), -1);
    table.changed = false;
    delete_tee(table, 0);
    EXPECT_TRUE(table.changed);
    EXPECT_EQ(keys_of(table), "PINE VALLEY BLUE F, PINE VALLEY BLUE M, PINE VALLEY WHITE M");
    EXPECT_EQ(find_tee(table, tee_of("OAKMONT", "BLUE", 'M')), -1);
}

}   // namespace
