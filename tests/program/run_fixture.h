// Whole runs of the program on the headless backend, each in a scratch
// folder of its own, with the golfer file SMITH.TVG there.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program/program.h"
#include "test_support.h"
#include "viewer/text_file.h"

inline std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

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

    std::string dir, path;
};
