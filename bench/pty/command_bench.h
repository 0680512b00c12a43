// Whole commands timed side by side: `tarvik --export` of the bench golfer
// beside sqlite3 importing the same CSV into a database in memory.
#pragma once

#include <string>

void measure_export(const std::string& binary, const std::string& dir);
