// The shared program state's functions (see program_state.h): the round
// array made at start-up, and the golfer file's names, read, changed mark
// and save between the records' values and the run's state.
#include "records/program_state.h"

#include <algorithm>
#include <cstring>

#include "records/golfer_lock.h"
#include "records/golfer_names.h"
#include "records/golfer_save.h"

namespace {

golfer_header golfer_of_run()
{
    golfer_header golfer;
    golfer.name.assign(program.golfer_name, golfer_name_length);
    golfer.sex = program.golfer_sex;
    return golfer;
}

std::vector<round_record> rounds_of_run()
{
    const auto first = program.round_array.begin();
    return {first, first + program.round_count};
}

bool golfer_file_changed()
{
    return program.golfer_modified && golfer_file_image() != program.golfer_on_disk;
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
    std::string name = golfer_file_display_name();
    const size_t dot = name.rfind('.');
    return name.substr(0, dot) + ".TVC";
}

void take_golfer_file(const golfer_file_contents& contents)
{
    const golfer_header& golfer = contents.golfer;
    std::memset(program.golfer_name, ' ', golfer_name_length);
    std::memcpy(program.golfer_name, golfer.name.data(),
                std::min(golfer.name.size(), size_t{golfer_name_length}));
    program.golfer_name[golfer_name_length] = '\0';
    program.golfer_sex = golfer.sex;
    program.max_rounds = max_rounds_capacity;
    allocate_round_arrays();
    std::copy(contents.rounds.begin(), contents.rounds.end(), program.round_array.begin());
    program.round_count = static_cast<int16_t>(contents.rounds.size());
    program.golfer_on_disk = golfer_file_image();
}

std::string golfer_file_image()
{
    return golfer_file_bytes(golfer_of_run(), rounds_of_run());
}

bool anything_to_save()
{
    return golfer_file_changed();
}

save_result save_golfer_file_of_run()
{
    const save_result result =
        save_golfer_file(program.golfer_path, golfer_of_run(), rounds_of_run());
    if (result.written)
        program.golfer_on_disk = golfer_file_image();
    return result;
}

save_result save_at_an_abrupt_end()
{
    const save_result result = anything_to_save() ? save_golfer_file_of_run() : save_result{};
    release_golfer_lock();
    return result;
}

void clear_round_arrays()
{
    program.round_array.clear();
}
