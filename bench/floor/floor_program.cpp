// The floor of the memory benchmark: a program that does nothing but wait
// for a key, linked with the libraries the program is built on (each of
// them is loaded, as a call into each stands in the program, never made).
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <curses.h>
#include <string>
#include <term.h>

int main(int argc, char**)
{
    if (argc > 1000) {   // never: only so that each library is needed
        std::string text = curses_version();
        text += zlibVersion();
        text += std::to_string(png_access_version_number());
        return tigetnum("cols") + static_cast<int>(text.size());
    }
    char key = 0;
    return static_cast<int>(read(STDIN_FILENO, &key, 1)) - 1;
}
