// The frame writer's view of the terminal, read from its terminfo entry
// once the full screen has started, and whether the locale is UTF-8.
#include <termios.h>
#include <unistd.h>

#include "platform/curses_include.h"
#include "platform/frame_writer.h"
#include "platform/key_decoder.h"

// Without its padding ("$<5>"): the bytes go out in one write() of our
// own, and the terminals of today need no delays.
std::string terminfo_string(const char* name)
{
    const char* text = tigetstr(name);
    if (text == nullptr || text == reinterpret_cast<const char*>(-1))
        return {};
    std::string bytes = text;
    for (size_t at = bytes.find("$<"); at != std::string::npos; at = bytes.find("$<", at)) {
        const size_t end = bytes.find('>', at);
        if (end == std::string::npos)
            break;
        bytes.erase(at, end - at + 1);
    }
    return bytes;
}

namespace {

// Tabs move the cursor over the cells to stops every `it` columns, as the
// terminal starts with them (ncurses moves by them too), unless the entry
// says its tabs are destructive (xt) or the line discipline turns them into
// spaces.
bool tabs_move_over_cells(const std::string& ht)
{
    termios modes{};
    if (ht.empty() || tigetnum("it") <= 0 || tigetflag("xt") > 0 ||
        tcgetattr(STDOUT_FILENO, &modes) != 0)
        return false;
    return (modes.c_oflag & TABDLY) != XTABS;
}

}   // namespace

terminal_caps terminal_caps_from_terminfo()
{
    terminal_caps caps;
    caps.cup = terminfo_string("cup");
    caps.hpa = terminfo_string("hpa");
    caps.vpa = terminfo_string("vpa");
    caps.cuf = terminfo_string("cuf");
    caps.cub = terminfo_string("cub");
    caps.cuu = terminfo_string("cuu");
    caps.cud = terminfo_string("cud");
    caps.cuf1 = terminfo_string("cuf1");
    caps.cub1 = terminfo_string("cub1");
    caps.cuu1 = terminfo_string("cuu1");
    caps.cud1 = terminfo_string("cud1");
    caps.cr = terminfo_string("cr");
    caps.clear = terminfo_string("clear");
    caps.csr = terminfo_string("csr");
    caps.ind = terminfo_string("ind");
    caps.ri = terminfo_string("ri");
    caps.il1 = terminfo_string("il1");
    caps.dl1 = terminfo_string("dl1");
    caps.sgr0 = terminfo_string("sgr0");
    caps.bold = terminfo_string("bold");
    caps.setaf = terminfo_string("setaf");
    caps.setab = terminfo_string("setab");
    caps.setf = terminfo_string("setf");
    caps.setb = terminfo_string("setb");
    caps.smacs = terminfo_string("smacs");
    caps.rmacs = terminfo_string("rmacs");
    caps.enacs = terminfo_string("enacs");
    caps.acsc = terminfo_string("acsc");
    caps.civis = terminfo_string("civis");
    caps.cnorm = terminfo_string("cnorm");
    caps.cvvis = terminfo_string("cvvis");
    caps.ss = terminfo_string("Ss");
    caps.ht = terminfo_string("ht");
    caps.tab_width = tabs_move_over_cells(caps.ht) ? tigetnum("it") : 0;
    caps.auto_margin = tigetflag("am") > 0;
    caps.eat_newline_glitch = tigetflag("xenl") > 0;
    caps.colours = tigetnum("colors");
    caps.utf8 = locale_is_utf8();
    return caps;
}
