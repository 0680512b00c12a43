// The golfer file's names (see golfer_names.h). A name is checked before
// anything is built from it, so a refused one gives no names.
#include "records/golfer_names.h"

#include <cctype>

std::string name_without_folder(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

constexpr size_t longest_quoted = 16;   // a refusal of any name fits 80 columns

bool is_name_character(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

bool is_golfer_name(const std::string& name)
{
    if (name.empty() || name.size() > 8)
        return false;
    for (char c : name)
        if (!is_name_character(c))
            return false;
    return true;
}

std::string upper_cased(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The name part upper-cased, without a ".TVG" ending.
std::string golfer_name_of(const std::string& argument)
{
    std::string name = upper_cased(name_without_folder(argument));
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".TVG") == 0)
        name.erase(name.size() - 4);
    return name;
}

// At most 16 characters, the last three of a longer text "...", never
// cutting a UTF-8 character in two.
std::string cut_for_quoting(const std::string& text)
{
    if (text.size() <= longest_quoted)
        return text;
    size_t keep = longest_quoted - 3;
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xc0) == 0x80)
        --keep;
    return text.substr(0, keep) + "...";
}

std::string with_extension(const std::string& path, const char* extension)
{
    return path.substr(0, path.size() - 3) + extension;
}

}   // namespace

std::string golfer_name_refusal(const std::string& argument)
{
    if (is_golfer_name(golfer_name_of(argument)))
        return "";
    return "\"" + cut_for_quoting(name_without_folder(argument)) +
           "\" is not a golfer name (1 to 8 letters, digits, _ or -)";
}

golfer_file_names golfer_file_names_for(const std::string& argument)
{
    golfer_file_names names;
    names.refusal = golfer_name_refusal(argument);
    if (!names.refusal.empty())
        return names;
    const std::string name_part = name_without_folder(argument);
    const std::string folder = argument.substr(0, argument.size() - name_part.size());
    names.golfer_path = folder + golfer_name_of(argument) + ".TVG";
    names.backup_path = with_extension(names.golfer_path, "TVQ");
    names.report_path = with_extension(names.golfer_path, "TVX");
    return names;
}
