// Shows the key codes that the terminal layer decodes, one per line, so that
// the end-to-end key test can strike keys in tmux and read what arrived.
// Ends on the letter Q.
#include <clocale>
#include <cstdio>
#include <string>

#include "platform/terminal.h"

int main()
{
    std::setlocale(LC_ALL, "");
    auto terminal = make_terminal_backend("cells");
    terminal->start_screen();
    screen_cell cells[screen_cell_count];
    std::string log;
    for (;;) {
        std::string text = "KEYS:" + log;
        for (int i = 0; i < screen_cell_count; ++i)
            cells[i].ch = static_cast<uint8_t>(i < static_cast<int>(text.size()) ? text[i] : ' ');
        terminal->show(cells, 1, 25, cursor_shape::underline);
        const int16_t code = terminal->read_key(1000);
        if (code == 0)
            continue;
        if (code == 'q' || code == 'Q')
            break;
        log += " " + std::to_string(code);
    }
    terminal->end_screen();
    std::printf("KEYS:%s\n", log.c_str());
    return 0;
}
