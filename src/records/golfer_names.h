// The golfer file's names: NAME.TVG from the name on the command line, with
// the backup NAME.TVQ and the history report NAME.TVX beside it, and the
// rule a golfer name keeps: 1 to 8 letters, digits, '_' or '-'.
#pragma once

#include <string>

// Why the command-line name is no golfer name, quoting its name part (not
// its folder), cut to 16 characters; empty when it is one. A ".TVG" ending
// in any case is dropped before the rule is applied.
std::string golfer_name_refusal(const std::string& argument);

// Builds `golfer_path`, `backup_path` and `report_path` from the
// command-line name. Only the last component of a name with a folder is
// upper-cased. Returns golfer_name_refusal for a name the rule refuses.
std::string build_file_names(const std::string& argument);

// The golfer file's name without its folder, as the title line shows it.
std::string golfer_file_display_name();
