// The rules, help and about viewer: one of the three text files shown a page
// of 22 lines at a time. The rules and the help list their topics beside the
// text; striking the first character of a topic's title goes to it.
#pragma once

#include "viewer/text_file.h"

// Entered with `command_key` F6 (rules), F7 (help) or F9 (about); returns
// with `command_key` set to show the main menu after F10.
void text_viewer();
