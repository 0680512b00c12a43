// The state that lives for the whole of a run, held in one struct so that one
// reset makes every part of it new: the program state, the text screen, the
// key reader, the field editing, the round editor's state, the text-file
// tables, the main menu's notice and the WHS results kept for the rounds.
// Each part is reached by its own name, declared in its own folder's header
// and defined here only; a part added to the run goes into this struct, and
// the reset takes it along.
#include <array>
#include <string>

#include "editor/round_editor.h"
#include "handicap/whs_kept.h"
#include "menu/main_menu.h"
#include "platform/platform.h"
#include "platform/signals.h"
#include "program/program.h"
#include "records/program_state.h"
#include "screen/screen.h"
#include "viewer/text_file.h"

namespace {

struct run_state {
    program_state program;
    text_screen screen;
    key_reader keyboard;
    field_editing editing;
    editor::editor_state editor;
    std::array<text_file_table, 3> text_files;
    std::string main_menu_notice;
    whs_kept_results whs_kept;
};

run_state the_run;

}   // namespace

program_state& program = the_run.program;
text_screen& screen = the_run.screen;
key_reader& keyboard = the_run.keyboard;
field_editing& editing = the_run.editing;
editor::editor_state& editor::state = the_run.editor;
std::array<text_file_table, 3>& text_files = the_run.text_files;
std::string& menu::main_menu_notice = the_run.main_menu_notice;
whs_kept_results& whs_kept = the_run.whs_kept;

void reset_run_state()
{
    the_run = run_state{};
    note_system_error(0);
    forget_ending_signal();
}
