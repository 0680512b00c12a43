// The main menu: the summary with the present index, the averages and the
// rounds per year, and the name and sex fields with their keys.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "menu/main_menu.h"
#include "test_support.h"

namespace {

using main_menu_test = program_test;

// Runs the menu until it returns a command (F10 ends every script).
int16_t run_menu(headless_backend& keys, std::initializer_list<int16_t> script)
{
    keys.push_keys(script);
    return menu::main_menu();
}

TEST_F(main_menu_test, with_no_rounds_the_values_are_blank_and_the_count_is_0)
{
    EXPECT_EQ(run_menu(keys, {key::f10}), key::f10);
    EXPECT_EQ(row_text(6, 2, 31), "NUMBER OF ROUNDS PLAYED=     0");
    EXPECT_EQ(row_text(7, 2, 31), "MAXIMUM NUMBER OF ROUNDS= 1985");
    EXPECT_EQ(row_text(8, 2, 31), "FIRST ROUND PLAYED=           ");
    EXPECT_EQ(row_text(10, 2, 35), "PRESENT HANDICAP INDEX=           ");
    EXPECT_EQ(row_text(6, 37, 80), "AVERAGE RAW SCORE=       IN LAST 20=        ");
    EXPECT_EQ(row_text(10, 37, 80), "PRESENT NON-SLOPE HANDICAP=     WHS=    NH  ");
    EXPECT_EQ(row_text(13, 10, 14), "   0\xb3");
    EXPECT_EQ(attr_at(31, 6), 0x1c);
    EXPECT_EQ(attr_at(2, 6), 0x1f);
    EXPECT_EQ(attr_at(28, 4), 0x74);
    EXPECT_EQ(attr_at(56, 4), 0x74);
    EXPECT_EQ(attr_at(1, 20), 0x24);
    EXPECT_EQ(attr_at(1, 25), 0x4f);
}

// The count has four digits: a full file of 1985 rounds shows 1985, not 985.
TEST_F(main_menu_test, a_full_file_shows_all_four_digits_of_its_round_count)
{
    for (int i = 0; i < max_rounds_capacity; ++i)
        add_round(pack_date(2020, 1, 1), 90, 700, 113);
    run_menu(keys, {key::f10});
    EXPECT_EQ(row_text(6, 2, 31), "NUMBER OF ROUNDS PLAYED=  1985");
    EXPECT_EQ(attr_at(28, 6), 0x1c);
}

TEST_F(main_menu_test, the_layout_stands_as_drawn)
{
    std::memcpy(program.golfer_name, "JOHN SMITH             ", 23);
    run_menu(keys, {key::f10});
    EXPECT_EQ(row_text(2, 35, 43), "MAIN MENU");
    EXPECT_EQ(row_text(4, 24, 56), "NAMEJOHN SMITH               SEXM");
    EXPECT_EQ(row_text(5, 1, 80), "F11=COURSES AND TEES" + std::string(60, ' '));
    for (int col : {1, 20})
        EXPECT_EQ(attr_at(col, 5), 0x24) << col;   // as the command lines
    EXPECT_EQ(attr_at(21, 5), 0x1f);
    EXPECT_EQ(
        row_text(11, 1, 80), " \xda\xc4\xc4\xc4\xc4\xc4\xc4\xd2" + [] {
            std::string s;
            for (int k = 0; k < 14; ++k)
                s += "\xc4\xc4\xc4\xc4\xc2";
            s.back() = '\xbf';
            return s;
        }() + " ");
    EXPECT_EQ(row_text(12, 2, 19), "\xb3ROUNDS\xba"
                                   "2013\xb3"
                                   "2014\xb3");
    EXPECT_EQ(row_text(12, 75, 79), "2026\xb3");
    EXPECT_EQ(row_text(14, 79, 79), "\xd9");
    EXPECT_EQ(row_text(15, 1, 80),
              "F1= ROUND EDITING                       ALT-F1= EFFECT OF NEXT COURSE PLAYED    ");
    EXPECT_EQ(row_text(22, 1, 80),
              "F8= WHS INDEX HISTORY                   ALT-F8= OBSTACLE RATINGS BY DATE        ");
    for (int col : {1, 21, 40})
        EXPECT_EQ(attr_at(col, 22), attr_at(col, 21)) << col;   // as F7's line
    EXPECT_EQ(row_text(24, 1, 80),
              "F10=EXIT TARVIK                         ALT-F10=EFFECT OF SLOPE GRAPH           ");
}

TEST_F(main_menu_test, averages_count_what_was_entered_and_round_halves_up)
{
    add_round(pack_date(2026, 5, 1), 88, 712, 0, 0, "A", ' ', 90);
    add_round(pack_date(2026, 5, 2), 88, 0, 120, 6400, "A", ' ', 0);
    run_menu(keys, {key::f10});
    EXPECT_EQ(row_text(6, 56, 58), " 90");    // only the raw score entered
    EXPECT_EQ(row_text(7, 57, 60), "71.2");   // only the rating entered
    EXPECT_EQ(row_text(8, 56, 58), "120");
    EXPECT_EQ(row_text(9, 55, 58), "6400");
    EXPECT_EQ(row_text(8, 24, 31), "05/01/26");
    EXPECT_EQ(row_text(9, 24, 31), "05/02/26");

    program.round_count = 0;
    add_round(pack_date(2026, 5, 1), 88, 712, 0, 6000, "A", ' ', 90);
    add_round(pack_date(2026, 5, 2), 88, 712, 0, 6000, "A", ' ', 91);
    run_menu(keys, {key::f10});
    EXPECT_EQ(row_text(6, 56, 58), " 91");
}

// The raw score averages count only the rounds entered with a raw score,
// over all rounds and over the last 20 records alike.
TEST_F(main_menu_test, raw_score_averages_leave_out_rounds_without_one)
{
    struct raw_case {
        const char* name;
        int rounds;
        int (*raw_of)(int i);   // the raw score of round i, 0 for none
        const char *all, *last_20;
    };
    const raw_case cases[] = {
        // 89 .. 108 on the 14 rounds that have one: 1379 / 14 = 98.5, halves up.
        {"every third without", 21, [](int i) { return i % 3 == 0 ? 0 : 88 + i; }, " 99", " 99"},
        // (5 x 60 + 10 x 100) / 15 = 86.7; the last 20 hold the ten of 100.
        {"half the last 20 without", 25, [](int i) { return i < 5        ? 60
                                                            : i % 2 == 0 ? 100
                                                                         : 0; },
         " 87", "100"},
        {"none has one", 3, [](int) { return 0; }, "   ", "   "},
    };
    for (const raw_case& c : cases) {
        SCOPED_TRACE(c.name);
        program.round_count = 0;
        for (int i = 0; i < c.rounds; ++i)
            add_round(pack_date(2026, 1, 1 + i), 80, 700, 113, 6000, "A", ' ', c.raw_of(i));
        run_menu(keys, {key::f10});
        EXPECT_EQ(row_text(6, 56, 58), c.all);
        EXPECT_EQ(row_text(6, 75, 77), c.last_20);
    }
}

TEST_F(main_menu_test, the_last_20_averages_cover_the_last_20_records)
{
    for (int i = 0; i < 25; ++i)
        add_round(pack_date(2026, 1, 1 + i), 80, 700, 113, 6000, "A", ' ', i < 5 ? 60 : 100);
    run_menu(keys, {key::f10});
    EXPECT_EQ(row_text(6, 56, 58), " 92");   // (5 x 60 + 20 x 100) / 25
    EXPECT_EQ(row_text(6, 75, 77), "100");
    EXPECT_EQ(row_text(13, 75, 78), "  25");   // all played in 2026
}

// 20 rounds scored against slope 113, so that each differential is
// 10 x adjusted - rating: the tournament rounds give the reduction.
void add_twenty(program_test& t, int tournament_adjusted, int tournament_rating,
                int others_adjusted, int others_rating, bool tournaments)
{
    (void)t;
    for (int i = 0; i < 20; ++i) {
        const bool t_round = tournaments && i < 2;
        round_record round = blank_round();
        round.date = pack_date(2026, 1, 1 + i);
        round.adjusted_score =
            static_cast<uint8_t>(t_round ? tournament_adjusted : others_adjusted);
        round.rating = static_cast<int16_t>(t_round ? tournament_rating : others_rating);
        round.yardage = 6500;
        round.tournament = t_round ? 'T' : ' ';
        program.round_array[static_cast<size_t>(program.round_count++)] = round;
    }
}

TEST_F(main_menu_test, the_present_index_shows_the_reduced_index_with_a_t)
{
    struct index_case {
        int t_adjusted, t_rating, adjusted, rating;
        bool tournaments;
        const char* shown;   // columns 28 to 32
    };
    const index_case cases[] = {
        // index 12.3 from 80, 80 and eight 14.1; reduced (800 + 300 + 5) / 10 = 11.0
        {78, 700, 84, 699, true, "11.0t"},
        // index 12.3 from 83, 83 and eight 14.0; reduced 11.3 is exactly 1.0 below
        {79, 707, 84, 700, true, "12.3 "},
        // no tournament rounds: reduced index 9999; ten 12.9 give 12.3
        {0, 0, 83, 701, false, "12.3 "},
    };
    for (const index_case& c : cases) {
        program.round_count = 0;
        add_twenty(*this, c.t_adjusted, c.t_rating, c.adjusted, c.rating, c.tournaments);
        run_menu(keys, {key::f10});
        EXPECT_EQ(row_text(10, 28, 32), c.shown);
        EXPECT_EQ(attr_at(28, 10), 0x1c);
        EXPECT_EQ(attr_at(32, 10), 0x1f);
    }
}

TEST_F(main_menu_test, row_10_ends_with_the_present_whs_index)
{
    // Slope 113, so each differential is 10 x adjusted - rating; with three
    // scores the index is the lowest less 2.0 (too few for the classic one).
    struct whs_case {
        std::vector<std::pair<int, int>> adjusted_and_rating;
        const char* shown;   // columns 74 to 78
    };
    const whs_case cases[] = {
        {{}, "   NH"},
        {{{85, 706}, {90, 700}}, "   NH"},
        {{{85, 706}, {90, 700}, {95, 700}}, " 12.4"},   // 14.4 - 2.0
        {{{90, 700}, {70, 695}, {95, 700}}, " +1.5"},   // 0.5 - 2.0
    };
    for (const whs_case& c : cases) {
        program.round_count = 0;
        for (const auto& [adjusted, rating] : c.adjusted_and_rating)
            add_round(pack_date(2026, 3, 1 + program.round_count), adjusted, rating, 113);
        run_menu(keys, {key::f10});
        EXPECT_EQ(row_text(10, 1, 80), " PRESENT HANDICAP INDEX=" + std::string(12, ' ') +
                                           "PRESENT NON-SLOPE HANDICAP=     WHS= " + c.shown +
                                           "  ");
        EXPECT_EQ(attr_at(69, 10), 0x1f);
        EXPECT_EQ(attr_at(73, 10), 0x1f);
        EXPECT_EQ(attr_at(74, 10), 0x1c);
        EXPECT_EQ(attr_at(78, 10), 0x1c);
        EXPECT_EQ(attr_at(79, 10), 0x1f);
    }
}

TEST_F(main_menu_test, the_year_box_counts_the_last_14_years)
{
    add_round(pack_date(2012, 12, 31), 80, 700);
    add_round(pack_date(2013, 1, 1), 80, 700);
    add_round(pack_date(2013, 6, 1), 80, 700);
    add_round(pack_date(2026, 2, 1), 80, 700);
    run_menu(keys, {key::f10});
    EXPECT_EQ(row_text(13, 10, 13), "   2");
    EXPECT_EQ(row_text(13, 75, 78), "   1");
    int total = 0;
    for (int k = 0; k < 14; ++k)
        total += std::stoi(row_text(13, 10 + 5 * k, 13 + 5 * k));
    EXPECT_EQ(total, 3);   // the round of 2012 is not counted
}

TEST_F(main_menu_test, typing_a_name_in_overtype_and_insert_mode)
{
    std::memcpy(program.golfer_name, "ONES                   ", 23);
    keys.type_text("smith");
    keys.push_key(key::f10);
    menu::main_menu();
    EXPECT_EQ(std::string(program.golfer_name), "SMITH                  ");
    EXPECT_EQ(editing.cursor_col, 33);

    program.golfer_modified = false;
    std::memcpy(program.golfer_name, "ONES                   ", 23);
    keys.push_keys({key::ins, 'J', key::f10});
    menu::main_menu();
    EXPECT_EQ(std::string(program.golfer_name), "JONES                  ");
    EXPECT_TRUE(program.golfer_modified);
}

TEST_F(main_menu_test, the_cursor_moves_between_name_and_sex)
{
    struct move_case {
        std::vector<int16_t> script;
        int col;
    };
    const move_case cases[] = {
        {{key::tab}, 56},
        {{key::end, key::tab, key::shift_tab}, 28},
        {{key::tab, key::left}, 50},
        {{key::tab, key::right}, 56},
        {{key::left}, 28},
        {{key::tab, key::backspace}, 50},
        {{key::tab, key::enter}, 28},
    };
    for (const move_case& c : cases) {
        for (int16_t code : c.script)
            keys.push_key(code);
        keys.push_key(key::f10);
        menu::main_menu();
        EXPECT_EQ(editing.cursor_col, c.col);
    }
    // Typing in column 50 moves on to the sex field; Tab in column 50 stays.
    for (int i = 0; i < 22; ++i)
        keys.push_key(key::right);
    keys.push_keys({key::tab, 'X', key::f10});
    menu::main_menu();
    EXPECT_EQ(program.golfer_name[22], 'X');
    EXPECT_EQ(program.golfer_sex, 'M');
}

TEST_F(main_menu_test, backspace_and_del_close_up_the_name)
{
    std::memcpy(program.golfer_name, "SMIITH                 ", 23);
    keys.push_keys(
        {key::right, key::right, key::right, key::right, key::backspace, key::del, key::f10});
    menu::main_menu();
    EXPECT_EQ(std::string(program.golfer_name), "SMIH                   ");
    keys.push_keys({key::tab, key::del, 'F', key::f10});
    menu::main_menu();
    EXPECT_EQ(program.golfer_sex, 'F');
}

TEST_F(main_menu_test, after_a_change_the_sex_must_be_m_or_f)
{
    program.golfer_sex = ' ';
    keys.push_key(key::f10);
    EXPECT_EQ(menu::main_menu(), key::f10);   // nothing changed: the menu may be left
    EXPECT_EQ(keys.beeps, 0);

    keys.push_keys({'A', key::f10, key::f1, key::f8, key::f11, key::tab, 'X', key::f10, key::del,
                    'f', key::f11});
    EXPECT_EQ(menu::main_menu(), key::f11);
    EXPECT_EQ(program.golfer_sex, 'F');
    EXPECT_EQ(keys.beeps, 5);   // F10, F1, F8, F11 and F10 after X were refused
}

// The refusal's message stays while the sex field holds anything else and
// goes as soon as it holds M or F, before the next command is struck.
TEST_F(main_menu_test, the_sex_message_goes_once_the_field_holds_m_or_f)
{
    struct message_case {
        const char* name;
        std::initializer_list<int16_t> codes;   // after a change and a refused F10
        const char* message;                    // row 25 when the keys run out
    };
    const char* refused = "Sex is not M or F.";
    // clang-format off
    const message_case cases[] = {
        {"nothing keyed since", {}, refused},
        {"the name keyed on", {'B'}, refused},
        {"another letter in the sex field", {key::tab, 'X'}, refused},
        {"M keyed", {key::tab, 'M'}, ""},
        {"f keyed, which stands as F", {key::tab, 'f'}, ""},
        {"the name typed on into the sex field", {key::tab, key::left, 'Z', 'M'}, ""},
        {"M keyed, then deleted", {key::tab, 'M', key::del}, ""},
        {"M, then F10 refused again after Del", {key::tab, 'M', key::del, key::f10}, refused},
    };
    // clang-format on
    for (const message_case& c : cases) {
        SCOPED_TRACE(c.name);
        program_test::SetUp();
        program.golfer_sex = ' ';
        keys.push_keys({'A', key::f10});
        keys.push_keys(c.codes);
        EXPECT_THROW(menu::main_menu(), key_script_ended);
        std::string message = row_text(25, 1, 80);
        message.erase(message.find_last_not_of(' ') + 1);
        EXPECT_EQ(message, c.message);
    }
}

}   // namespace
