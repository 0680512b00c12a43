// Rounds from a CSV text merged into the golfer file, all or nothing, with
// the program's own lock and save: any error and nothing is written; rounds
// already on file are skipped, counted, so that the same text imported twice
// adds nothing and a text's own equal rows are all kept; each new round goes
// to its date's place. Nothing here talks to the user: the outcome holds the
// lines to say and the exit code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/import_outcome.h"

// Merges the rounds of `csv` (named `csv_name` in the messages, which are
// "NAME:LINE: message") into the golfer file of `golfer_path`, with dates up
// to `today`. With `dry_run` every check is made and nothing is written: the
// lock is taken where a lock file stands, and none is made. An import that
// writes nothing leaves no lock file it made. Its warnings are on rows that
// are imported all the same: a course name cut, a row equal to an earlier
// row of the text, a row on the date and at the course of a round on file
// with other figures (counted in the summary too).
import_outcome import_rounds(std::string_view csv, const std::string& csv_name,
                             const std::string& golfer_path, uint16_t today, bool dry_run);
