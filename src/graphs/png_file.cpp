// Saving the graph picture as a PNG file (see png_file.h).
#include "graphs/png_file.h"

#include <cerrno>

#include "picture/png_encoding.h"
#include "platform/file_ops.h"
#include "platform/platform.h"

bool save_png(const std::string& path, const canvas_picture& picture)
{
    const std::vector<uint8_t> bytes = encode_png(picture);
    if (bytes.empty()) {
        note_system_error(ENOMEM);
        return false;
    }
    const std::string temporary = path + ".tmp";
    remove_if_there(temporary);   // a left-over, or a planted link: never followed
    if (!file_ops().write_new_file(temporary, bytes, file_mode_or(path, 0644))) {
        const int error = last_system_error();
        remove_if_there(temporary);
        note_system_error(error);
        return false;
    }
    if (!file_ops().rename_file(temporary, path)) {
        const int error = last_system_error();
        remove_if_there(temporary);
        note_system_error(error);
        return false;
    }
    (void)file_ops().sync_directory_of(path);   // the picture is in place either way
    return true;
}
