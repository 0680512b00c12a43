// The frame writer's view of the terminal, read from its terminfo entry
// once the full screen has started, and whether the locale is UTF-8.
#include "platform/curses_include.h"
#include "platform/frame_writer.h"
#include "platform/key_decoder.h"

namespace {

// A capability without its padding ("$<5>"): the bytes go out in one
// write() of our own, and the terminals of today need no delays.
std::string capability(const char* name)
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

}  // namespace

terminal_caps terminal_caps_from_terminfo()
{
    terminal_caps caps;
    caps.cup = capability("cup");
    caps.hpa = capability("hpa");
    caps.vpa = capability("vpa");
    caps.cuf = capability("cuf");
    caps.cub = capability("cub");
    caps.cuu = capability("cuu");
    caps.cud = capability("cud");
    caps.cuf1 = capability("cuf1");
    caps.cub1 = capability("cub1");
    caps.cuu1 = capability("cuu1");
    caps.cud1 = capability("cud1");
    caps.cr = capability("cr");
    caps.clear = capability("clear");
    caps.csr = capability("csr");
    caps.ind = capability("ind");
    caps.ri = capability("ri");
    caps.sgr0 = capability("sgr0");
    caps.bold = capability("bold");
    caps.setaf = capability("setaf");
    caps.setab = capability("setab");
    caps.setf = capability("setf");
    caps.setb = capability("setb");
    caps.smacs = capability("smacs");
    caps.rmacs = capability("rmacs");
    caps.enacs = capability("enacs");
    caps.acsc = capability("acsc");
    caps.civis = capability("civis");
    caps.cnorm = capability("cnorm");
    caps.cvvis = capability("cvvis");
    caps.ss = capability("Ss");
    caps.auto_margin = tigetflag("am") > 0;
    caps.eat_newline_glitch = tigetflag("xenl") > 0;
    caps.colours = tigetnum("colors");
    caps.utf8 = locale_is_utf8();
    return caps;
}
