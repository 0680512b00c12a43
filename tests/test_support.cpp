// The shared test fixture (see test_support.h).
#include "test_support.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <fstream>
#include <iterator>

#include <dirent.h>
#include <grp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "program/program.h"
#include "records/golfer_file.h"
#include "records/golfer_lock.h"
#include "viewer/text_file.h"

// Cases that loop over a table call this again by hand, so that each entry starts without the
// rounds and tees of the one before.
void program_test::SetUp()
{
    reset_run_state();
    set_platform(&keys);
    allocate_round_arrays();
    set_dates_of_today(2026, 12, 22);
    build_file_names("SMITH");
    program.golfer_sex = 'M';
    // Blanks fill the whole field with no terminating zero; a case that copies a shorter name over
    // them leaves the rest blank.
    std::memset(program.golfer_name, ' ', golfer_name_length);
}

void program_test::TearDown()
{
    set_platform(nullptr);
}

// The fields are narrowed to their stored types, so a score or slope must lie in 0 to 255. The
// reference returned is to the array's own slot: what a case sets through it changes the stored
// round.
round_record& program_test::add_round(uint16_t date, int adjusted, int rating, int slope,
                                      int yardage, const char* course, char tournament, int raw)
{
    round_record round = blank_round();
    round.date = date;
    std::memcpy(round.course, course, std::min(std::strlen(course), size_t{23}));
    round.adjusted_score = static_cast<uint8_t>(adjusted);
    round.raw_score = static_cast<uint8_t>(raw);
    round.rating = static_cast<int16_t>(rating);
    round.slope = static_cast<uint8_t>(slope);
    round.yardage = static_cast<int16_t>(yardage);
    round.tournament = tournament;
    round_record& slot = program.round_array[static_cast<size_t>(program.round_count)];
    slot = round;
    ++program.round_count;
    return slot;
}

std::string program_test::row_text(int row, int first, int last) const
{
    std::string text;
    for (int col = first; col <= last; ++col)
        text += static_cast<char>(get_char(col, row));
    return text;
}

uint8_t program_test::attr_at(int col, int row) const
{
    // Column first, then row, the other way round from row_text.
    return get_attr(col, row);
}

tee_record tee_of(const char* course, const char* name, char gender)
{
    tee_record tee = blank_tee();
    std::memcpy(tee.course, course, std::min(std::strlen(course), size_t{course_name_length}));
    tee.tee = name;
    tee.gender = gender;
    // The rating is in tenths, 711 for 71.1. For an index of 27.7 the course handicap is 27.7 x
    // 129 / 113 + (71.1 - 72) = 30.7, shown as 31.
    tee.eighteen = {72, 711, 129};
    return tee;
}

tee_record tee_with_holes()
{
    tee_record tee = tee_of("PINE VALLEY", "BLUE", 'M');
    tee.yardage = 6820;
    // Each nine adds up to 36, so the holes agree with the par of 72 from tee_of.
    tee.hole_pars = hole_numbers{4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 5, 3, 4, 4, 4, 3, 5, 4};
    tee.stroke_indexes =
        hole_numbers{7, 11, 15, 1, 5, 13, 17, 9, 3, 2, 8, 16, 4, 12, 6, 18, 10, 14};
    return tee;
}

std::string screen_row(int row)
{
    std::string text;
    for (int col = 1; col <= 80; ++col)
        text += static_cast<char>(get_char(col, row));
    return text;
}

std::vector<char*> argv_of(std::vector<std::string>& arguments)
{
    // The name goes in before any pointer is taken, as the insertion moves the strings.
    arguments.insert(arguments.begin(), "tarvik");
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    return argv;
}

std::string make_scratch_folder(const std::string& name)
{
    std::string pattern = "/tmp/tarvik-" + name + ".XXXXXX";
    // mkdtemp writes the real name over the X's in place; a failure marks the case failed but does
    // not stop it.
    if (mkdtemp(pattern.data()) == nullptr)
        ADD_FAILURE() << "no scratch folder " << pattern;
    return pattern;
}

void remove_scratch_folder(const std::string& folder)
{
    std::system(("rm -rf '" + folder + "'").c_str());
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_file(const std::string& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the return.
    std::ofstream(path, std::ios::binary) << bytes;
}

bool file_call_fails::fails(const char* name) const
{
    if (call != name)
        return false;
    // The error is noted here because the override that asked then skips the real call, which
    // would have set it.
    note_system_error(error);
    return true;
}

bool can_play_another_user()
{
    return geteuid() == 0;
}

bool become_other_user()
{
    // The order matters: once setuid has given root away, the groups and the group id can no
    // longer be changed.
    return setgroups(0, nullptr) == 0 && setgid(other_user) == 0 && setuid(other_user) == 0;
}

lock_held_elsewhere::lock_held_elsewhere(const std::string& golfer_path, bool as_other_user)
    : lock_held_elsewhere([golfer_path, as_other_user] {
          return (!as_other_user || become_other_user()) &&
                 lock_golfer(golfer_path).result == lock_result::taken;
      })
{
}

// The child runs take and reports by one byte through the pipe; the parent waits for it, so held()
// is settled when the constructor returns.
lock_held_elsewhere::lock_held_elsewhere(const std::function<bool()>& take)
{
    int ready[2];
    if (pipe(ready) != 0)
        return;
    const pid_t other = fork();
    if (other == 0) {   // holds the lock until it is ended
        const char held = take() ? 'y' : 'n';
        // _exit keeps the child from running the exit handlers and flushing the buffers copied
        // from the test process.
        if (::write(ready[1], &held, 1) != 1)
            _exit(2);
        pause();
        _exit(0);
    }
    char held = 0;
    // Without a child nobody would write and the read would wait for ever, hence the test of other
    // first.
    holds = other > 0 && read(ready[0], &held, 1) == 1 && held == 'y';
    holder = other;
    close(ready[0]);
    close(ready[1]);
}

void lock_held_elsewhere::end()
{
    // A kill of -1 would signal every process it may reach, so no holder means nothing to do.
    if (holder <= 0)
        return;
    kill(static_cast<pid_t>(holder), SIGKILL);
    // Waiting makes sure that the process is gone, and its lock with it, before the case goes on.
    waitpid(static_cast<pid_t>(holder), nullptr, 0);
    holder = -1;
}

bool make_other_than_a_file(char kind, const std::string& where, const std::string& link_target)
{
    if (kind == 'd')
        return mkdir(where.c_str(), 0700) == 0;
    if (kind == 'f')
        return mkfifo(where.c_str(), 0600) == 0;
    if (kind == 'l')
        return symlink(link_target.c_str(), where.c_str()) == 0;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that just fills sun_path is refused too, as strcpy also needs room for the final
    // zero.
    if (where.size() >= sizeof address.sun_path)
        return false;
    std::strcpy(address.sun_path, where.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    // The socket's name stays in the folder after the close, which is all that the case needs.
    close(fd);
    return bound;
}

std::vector<std::string> names_in_folder(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(d))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.emplace_back(entry->d_name);
        closedir(d);
    }
    // readdir gives no fixed order; sorting lets a case compare the whole list.
    std::sort(names.begin(), names.end());
    return names;
}
