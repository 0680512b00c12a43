// Text names in CSV fields kept from being run as formulas by a spreadsheet:
// the ' put in front of a name that a spreadsheet would take for one, and
// taken off again when such a field is read back.
#include "records/csv.h"

namespace {

// The first characters of a name that the guard puts a ' before.
constexpr std::string_view guarded_first = "=+-@\t\r'";

bool starts_guarded(std::string_view text)
{
    return !text.empty() && guarded_first.find(text[0]) != std::string_view::npos;
}

}   // namespace

std::string guarded_name(std::string_view name)
{
    return starts_guarded(name) ? "'" + std::string(name) : std::string(name);
}

std::string_view unguarded_name(std::string_view field)
{
    if (field.size() >= 2 && field[0] == '\'' && starts_guarded(field.substr(1)))
        field.remove_prefix(1);
    return field;
}
