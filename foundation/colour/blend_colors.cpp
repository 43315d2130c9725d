/*
 * Blends red, green and blue independently and packs the results into one colour.
 */
#include "foundation/colour/blend_colors.h"

#include <algorithm>

namespace {

unsigned BlendChannel(unsigned a, unsigned b, int percent)
{
    // Signed, because a falling channel has a negative difference: 200 towards 100 at 25 percent
    // gives 200 - 25 = 175.
    const int from = static_cast<int>(a);
    const int to = static_cast<int>(b);
    // A percentage outside 0..100 extrapolates; the channel stays a channel.
    return static_cast<unsigned>(std::clamp(from + (to - from) * percent / 100, 0, 255));
}

} // namespace

COLORREF BlendColors(COLORREF a, COLORREF b, int percent)
{
    return MakeColour(BlendChannel(RedOf(a), RedOf(b), percent), BlendChannel(GreenOf(a), GreenOf(b), percent),
                      BlendChannel(BlueOf(a), BlueOf(b), percent));
}
