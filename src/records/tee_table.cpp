// The run's table of tees (see tee_table.h): a tee is found, put in its
// key's place or taken out, and each change marks the table changed.
#include "records/tee_table.h"

#include <algorithm>
#include <cassert>

namespace {

bool key_before(const tee_record& a, const tee_record& b)
{
    return compare_tee_keys(a, b) < 0;
}

}   // namespace

int find_tee(const tee_table& table, const tee_record& key)
{
    const auto at = std::lower_bound(table.tees.begin(), table.tees.end(), key, key_before);
    if (at == table.tees.end() || !same_tee_key(*at, key))
        return -1;
    return static_cast<int>(at - table.tees.begin());
}

int put_tee(tee_table& table, const tee_record& tee)
{
    assert(table.writable());
    auto at = std::lower_bound(table.tees.begin(), table.tees.end(), tee, key_before);
    if (at != table.tees.end() && same_tee_key(*at, tee))
        *at = tee;
    else
        at = table.tees.insert(at, tee);
    table.changed = true;
    return static_cast<int>(at - table.tees.begin());
}

void delete_tee(tee_table& table, int index)
{
    assert(table.writable() && index >= 0 && index < static_cast<int>(table.tees.size()));
    table.tees.erase(table.tees.begin() + index);
    table.changed = true;
}
