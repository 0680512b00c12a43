// What the commands without a terminal share: a line said on a stream with
// its control bytes shown as '?', a failure that ends a command, a text
// written whole to standard output, a CSV file read whole, and an import of
// one with its outcome said: its complaints on standard error, its summary
// on standard output.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "records/import_outcome.h"

void say(std::FILE* stream, const std::string& text);
// Says `why` on standard error; exit code 1.
int failed(const std::string& why);
// Empty when the whole text went out, else why not.
std::string written_to_standard_output(const std::string& text);
// The import of the CSV file `file` ("-": standard input; at most
// csv_import_limit bytes) by `import`, given the text and the name its
// messages give the file; the outcome said, and its exit code (1 too when
// standard output failed).
int import_csv_file(const std::string& file,
                    const std::function<import_outcome(std::string_view text,
                                                       const std::string& csv_name)>& import);
