// The terminal backend on ncurses (wide-character build): the alternate
// screen, 16 colours (or 8 with bright foregrounds through bold), code page
// 437 shown through Unicode, cursor shapes, the bell, and keys decoded from
// xterm-like terminals and tmux. Only the cells that changed since the last
// show are sent.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

// graphics_choice: how the graph picture is shown, "auto" (from what the
// terminal answers), "kitty", "sixel" or "cells".
std::unique_ptr<platform_backend> make_terminal_backend(const std::string& graphics_choice);
