// The ncurses terminal backend's class, shared by its two files: the
// screen, the picture and the terminal's questions (terminal.cpp), and the
// keys with the replies that come in among them (terminal_input.cpp).
// Private to the platform: the program makes it through terminal.h.
#pragma once

#include <optional>
#include <string>

#include "platform/canvas_view.h"
#include "platform/frame_writer.h"
#include "platform/key_decoder.h"
#include "platform/platform.h"
#include "platform/reply_reader.h"

// All of the bytes in one write(), but for the rare one the terminal takes
// in parts: the one way out to the terminal.
void send_now(const std::string& bytes);
long monotonic_ms();

class terminal_backend : public platform_backend {
public:
    explicit terminal_backend(std::string graphics) : graphics_choice(std::move(graphics)) {}
    display_check check_display() override;
    void print_plain(const std::string& text) override;
    void print_question(const std::string& text) override;
    int read_plain_key() override;
    void start_screen() override;
    void end_screen() override;
    void show(const screen_cell* cells, int cursor_col, int cursor_row,
              cursor_shape shape) override;
    int16_t read_key(int timeout_ms) override;
    clock_reading now() override;
    void beep() override;
    bool open_canvas() override;
    std::string canvas_refusal() override { return canvas.refusal(); }
    void show_canvas(const canvas_picture& picture, const pixel_rect& changed) override;
    void close_canvas() override;
    [[noreturn]] void exit_program(int code) override;

private:
    bool large_enough() const { return writer && writer->fits(); }
    void define_keys();
    std::string questions_at_start();
    void choose_graphics_way();
    // Reads what the terminal sends for up to wait_ms: false when nothing
    // came. Replies are kept, keys go to the decoder.
    bool read_input(long wait_ms);
    void pass_keys_on();
    // Reads input until every answer is in, for at most most_ms.
    void await_answers(long most_ms);
    void send_changes();
    void react_to_resize();

    key_decoder decoder;
    reply_reader replies;
    std::optional<frame_writer> writer;
    screen_cell wanted[screen_cell_count];
    int cursor_col = 1, cursor_row = 1;
    cursor_shape shape_wanted = cursor_shape::underline;
    std::string graphics_choice;   // auto, kitty, sixel or cells
    bool questions_asked = false;
    long questions_asked_ms = 0;   // on the monotonic clock
    bool graphics_chosen = false;
    canvas_view canvas;   // the graph picture, in files of its own
};
