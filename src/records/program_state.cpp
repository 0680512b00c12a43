// The shared program state's functions (see program_state.h): the round
// array made at start-up, and the names, reads, changed marks and saves of
// the golfer file and the tee table between the records' values and the
// run's state.
#include "records/program_state.h"

#include <algorithm>
#include <cstring>

#include "records/golfer_lock.h"
#include "records/golfer_names.h"
#include "records/golfer_save.h"
#include "records/tee_file.h"

namespace {

// Moves the golfer and the tee table between the single `program` instance and the values that the
// file readers and writers use. Taking a file in also records what stands on disk: an image of the
// golfer file's bytes, a copy of the tees. Whether to save is decided by comparing the present
// state with that record, and a save that was written renews it. File names have to be built
// before a save, since the saves read their paths from `program`.
golfer_header golfer_of_run()
{
    golfer_header golfer;
    golfer.name.assign(program.golfer_name, golfer_name_length);
    golfer.sex = program.golfer_sex;
    return golfer;
}

std::vector<round_record> rounds_of_run()
{
    // Places past round_count are spare capacity and must not reach the file.
    const auto first = program.round_array.begin();
    return {first, first + program.round_count};
}

bool golfer_file_changed()
{
    // An unset mark ends the test before an image is built. With it set the bytes decide: a score
    // changed from 85 to 86 and back compares equal.
    return program.golfer_modified && golfer_file_image() != program.golfer_on_disk;
}

bool tee_table_changed()
{
    const tee_table& table = program.tees;
    return table.writable() && table.changed && table.tees != program.tees_on_disk;
}

}   // namespace

void allocate_round_arrays()
{
    const auto size = static_cast<size_t>(program.max_rounds);
    program.round_array.assign(size, round_record{});
}

std::string build_file_names(const std::string& argument)
{
    const golfer_file_names names = golfer_file_names_for(argument);
    if (!names.refusal.empty())
        return names.refusal;
    program.golfer_path = names.golfer_path;
    program.backup_path = names.backup_path;
    program.report_path = names.report_path;
    program.tee_path = tee_file_path(names.golfer_path);
    return "";
}

std::string golfer_file_display_name()
{
    return name_without_folder(program.golfer_path);
}

std::string tee_file_display_name()
{
    if (!program.tee_path.empty())
        return name_without_folder(program.tee_path);
    // SMITH.TVG gives SMITH.TVC. Without a dot rfind() returns npos, substr() keeps the whole
    // name, and SMITH gives SMITH.TVC too.
    std::string name = golfer_file_display_name();
    const size_t dot = name.rfind('.');
    return name.substr(0, dot) + ".TVC";
}

void take_golfer_file(const golfer_file_contents& contents)
{
    const golfer_header& golfer = contents.golfer;
    // A shorter name keeps blanks behind it and a longer one is cut, so the image has the same
    // name width either way.
    std::memset(program.golfer_name, ' ', golfer_name_length);
    std::memcpy(program.golfer_name, golfer.name.data(),
                std::min(golfer.name.size(), size_t{golfer_name_length}));
    program.golfer_name[golfer_name_length] = '\0';
    program.golfer_sex = golfer.sex;
    program.max_rounds = max_rounds_capacity;
    // Sized before the copy, which writes into existing places and does not grow the array; the
    // contents may hold at most max_rounds rounds.
    allocate_round_arrays();
    std::copy(contents.rounds.begin(), contents.rounds.end(), program.round_array.begin());
    program.round_count = static_cast<int16_t>(contents.rounds.size());
    // Built last, from the state just filled, so that later comparisons are between images made
    // the same way.
    program.golfer_on_disk = golfer_file_image();
}

std::string golfer_file_image()
{
    return golfer_file_bytes(golfer_of_run(), rounds_of_run());
}

void take_tee_table(const tee_table& table)
{
    program.tees = table;
    program.tees_on_disk = table.tees;
}

bool anything_to_save()
{
    return golfer_file_changed() || tee_table_changed();
}

save_result save_golfer_file_of_run()
{
    const save_result result =
        save_golfer_file(program.golfer_path, golfer_of_run(), rounds_of_run());
    // The modified mark stays set; the renewed image is what makes golfer_file_changed() answer
    // false. After a failure the old image stays, so the next save tries again.
    if (result.written)
        program.golfer_on_disk = golfer_file_image();
    return result;
}

save_result save_tee_table_of_run()
{
    const save_result result = save_tee_file(program.tee_path, program.tees.tees);
    if (result.written) {
        program.tees_on_disk = program.tees.tees;
        program.tees.changed = false;
    }
    return result;
}

std::string run_saves::failure() const
{
    if (golfer_tried && !golfer.written)
        return golfer.failure;
    if (tees_tried && !tees.written)
        return tees.failure;
    return "";
}

run_saves save_what_changed()
{
    // Each file is tried whatever became of the other: what can be saved is.
    run_saves saves;
    saves.golfer_tried = golfer_file_changed();
    if (saves.golfer_tried)
        saves.golfer = save_golfer_file_of_run();
    saves.tees_tried = tee_table_changed();
    if (saves.tees_tried)
        saves.tees = save_tee_table_of_run();
    return saves;
}

run_saves save_at_an_abrupt_end()
{
    const run_saves saves = save_what_changed();
    // Given back only after both saves, which need the lock.
    release_golfer_lock();
    return saves;
}

void clear_round_arrays()
{
    // round_count keeps its value, so no image or save may be asked for until the array is filled
    // again.
    program.round_array.clear();
}
