// The golfer file's names: NAME.TVG from the name on the command line, with
// the backup NAME.TVQ and the history report NAME.TVX beside it, and the
// rule a golfer name keeps: 1 to 8 letters, digits, '_' or '-'.
#pragma once

#include <string>

// Why the command-line name is no golfer name, quoting its name part (not
// its folder), cut to 16 characters; empty when it is one. A ".TVG" ending
// in any case is dropped before the rule is applied.
std::string golfer_name_refusal(const std::string& argument);

// The golfer's file names, or why the command-line name gives none.
struct golfer_file_names {
    std::string golfer_path, backup_path, report_path;
    std::string refusal;   // golfer_name_refusal of a name the rule refuses; nothing is built
};
// Builds the names from the command-line name. Only the last component of a
// name with a folder is upper-cased.
golfer_file_names golfer_file_names_for(const std::string& argument);

// A file's name without its folder, as the title line shows the golfer file.
std::string name_without_folder(const std::string& path);
