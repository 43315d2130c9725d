/*
 * Works out how many items still fit under a limit and words the message about it. The test and
 * the message both rely on RoomLeft, so they can't disagree.
 */
#include "model/model_limits.h"

#include <algorithm>

#include "foundation/text/printf_text.h"

int RoomLeft(const SItemLimit& limit, int held) { return std::max(limit.most - held, 0); }

// The comparison is made in long long, so a huge count is not cut short. Adding 0 fits even in an
// overfull list.
bool FitsInRoom(const SItemLimit& limit, int held, long long adding) { return adding <= RoomLeft(limit, held); }

std::string RoomMessage(const SItemLimit& limit, int held)
{
    // A file of an earlier build may hold more than the limit.
    const std::string holds =
        held > limit.most ? FormatText("%s %d %s, more than the limit of %d", limit.holder, held, limit.items, limit.most)
                          : FormatText("%s %d of %d %s", limit.holder, held, limit.most, limit.items);
    const int room = RoomLeft(limit, held);
    if (room == 0)
        return holds + "; " + limit.full + ".";
    return holds + FormatText("; at most %d more can be added.", room);
}
