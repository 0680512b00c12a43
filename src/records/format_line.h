// The first line of every data file TARVIK keeps as text beside the golfer
// file: "TARVIK", the name of the file's format and its version, as in
// "TARVIK TEES 1". A reader learns from it whether it can read the rest.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// "TARVIK TEES 1\n": the line with its LF.
std::string format_line(std::string_view format_name, int version);

struct format_line_reading {
    enum kind_t {
        this_format,   // a version from 1 to the newest this program reads
        newer,         // a higher version: written by a newer TARVIK
        foreign,       // no such line: not a file of this format
    };
    kind_t kind = foreign;
    int version = 0;              // with this_format
    std::string version_digits;   // with this_format and newer: the number, no leading zeros
    size_t rest = 0;              // where the line after it starts (the text's size at its end)
};

// Reads the first line of a text: "TARVIK ", the format's name, a blank and
// the version's digits, then the line's end (LF, CRLF, a lone CR or the end
// of the text), and nothing else; a UTF-8 byte order mark before it is
// taken. Version 0 is none that was ever written: foreign.
format_line_reading read_format_line(std::string_view text, std::string_view format_name,
                                     int newest_version);
