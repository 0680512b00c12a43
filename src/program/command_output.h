// What the commands without a terminal share: a line said on a stream with
// its control bytes shown as '?', a failure that ends a command, a text
// written whole to standard output, a CSV file read whole, and an import's
// outcome said: its complaints on standard error, its summary on standard
// output.
#pragma once

#include <cstdio>
#include <string>

#include "records/import_outcome.h"

void say(std::FILE* stream, const std::string& text);
// Says `why` on standard error; exit code 1.
int failed(const std::string& why);
// Empty when the whole text went out, else why not.
std::string written_to_standard_output(const std::string& text);
// The CSV text of `file` ("-": standard input), at most csv_import_limit
// bytes; empty on success, else the failure.
std::string read_csv_file(const std::string& file, std::string& text);
// The name messages give an imported file: "(standard input)" for "-".
std::string csv_name_of(const std::string& file);
// Says the outcome; its exit code, or 1 when standard output failed.
int said_outcome(const import_outcome& outcome);
