// The golfer file's save and its kind for the recovery (see golfer_save.h):
// the golfer file is one more file of bytes to the safe save.
#include "records/golfer_save.h"

namespace {

// The rounds and the latest date of them (none when no round has one).
file_holding golfer_file_holding(const std::vector<uint8_t>& bytes)
{
    file_holding holding;
    const long length = static_cast<long>(bytes.size());
    holding.whole = is_golfer_file_length(length);
    if (!holding.whole)
        return holding;
    const long rounds = (length - golfer_header_size) / round_record_size;
    uint16_t last_date = 0;
    for (long i = 0; i < rounds; ++i) {
        const size_t at = static_cast<size_t>(golfer_header_size + i * round_record_size);
        const round_record round = decode_round(&bytes[at]);
        if (round.date > last_date)
            last_date = round.date;
    }
    if (rounds == 0)
        holding.holds = "no rounds";
    else
        holding.holds =
            rounds_text(rounds) + (last_date != 0 ? " to " + mmddyy_text(last_date) : "");
    return holding;
}

}   // namespace

const data_file_kind golfer_file_kind = {"golfer file", golfer_file_holding};

save_names golfer_save_names(const std::string& golfer_path)
{
    return save_names_for(golfer_path, "TVQ");
}

save_result save_golfer_file(const std::string& golfer_path, const golfer_header& golfer,
                             const std::vector<round_record>& rounds)
{
    return save_file_bytes(golfer_save_names(golfer_path), golfer_file_bytes(golfer, rounds));
}
