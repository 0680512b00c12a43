// Whole runs of the program on the headless backend, each in a scratch
// folder of its own, with the golfer file SMITH.TVG there.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "program/program.h"
#include "test_support.h"
#include "viewer/text_file.h"

// Whole runs in a scratch folder of their own.
class run_test : public program_test {
protected:
    void SetUp() override
    {
        program_test::SetUp();
        reset_run_state();   // a whole run starts from nothing
        dir = make_scratch_folder("run");
        path = dir + "/SMITH.TVG";
    }
    void TearDown() override
    {
        set_text_file_folders({});
        remove_scratch_folder(dir);
        program_test::TearDown();
    }

    int run(std::vector<std::string> arguments)
    {
        std::vector<char*> argv = argv_of(arguments);
        try {
            return run_program(static_cast<int>(argv.size()), argv.data());
        } catch (const program_exit& exit) {
            return exit.code;
        }
    }

    void write(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

    // A run in a process of its own (a second TARVIK, or one that is killed),
    // after `prepare` has set up its keys or file operations there: its exit
    // code, or 128 + the signal that ended it, and what it said on standard
    // error.
    struct other_run {
        int code = -1;
        std::string plain_output;
    };
    other_run run_in_other_process(std::vector<std::string> arguments,
                                   const std::function<void()>& prepare)
    {
        int said[2];
        if (pipe(said) != 0)
            return {};
        const pid_t child = fork();
        if (child == 0) {
            close(said[0]);
            prepare();
            keys.plain_output.clear();
            const int code = run(std::move(arguments));
            const std::string& text = keys.plain_output;
            const bool sent =
                ::write(said[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
            _exit(sent ? code : 100);
        }
        close(said[1]);
        other_run result;
        char block[512];
        for (ssize_t n; (n = read(said[0], block, sizeof block)) > 0;)
            result.plain_output.append(block, static_cast<size_t>(n));
        close(said[0]);
        int status = 0;
        if (child > 0 && waitpid(child, &status, 0) == child)
            result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return result;
    }

    std::string dir, path;
};
