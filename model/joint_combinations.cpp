// Numbering of the combinations of three different joint sets out of n.
//
// Combination k is the k-th sorted triple a < b < c in lexicographic order.
// Both directions are computed from binomial counts rather than by walking
// the triples, so a combination study over many joint sets stays cheap.
#include <algorithm>
#include <cstdint>

#include "model/joint_set_list.h"

namespace {

// C(m, 2) and C(m, 3), zero for m below 2 and 3.
int64_t Pairs(int64_t m)
{
    return m < 2 ? 0 : m * (m - 1) / 2;
}

// C(m, 2) (m - 2) is divisible by 3, as three consecutive numbers hold a
// multiple of 3; formed this way the count stays exact up to about 2.6
// million sets, more than a model file within the reader's size can hold.
int64_t Triples(int64_t m)
{
    return m < 3 ? 0 : Pairs(m) * (m - 2) / 3;
}

} // namespace

int64_t CJointSetList::CountCombinations(int n)
{
    return Triples(n);
}

int64_t CJointSetList::CombinationIndex(int a, int b, int c, int n)
{
    int sorted[3] = {a, b, c};
    std::sort(sorted, sorted + 3);
    const int64_t first = sorted[0];
    const int64_t second = sorted[1];
    const int64_t third = sorted[2];
    if (first < 0 || third >= n || first == second || second == third)
        return -1;
    // Triples starting below `first`, then those starting with `first` whose
    // middle lies below `second`, then those sharing both and ending below `third`.
    const int64_t index = (Triples(n) - Triples(n - first)) +
                          (Pairs(n - first - 1) - Pairs(n - second)) + (third - second - 1);
    return index;
}

bool CJointSetList::CombinationJoints(int64_t k, int& first, int& second, int& third, int n)
{
    if (k < 0 || k >= CountCombinations(n))
        return false;
    int64_t rest = k;
    int a = 0;
    while (rest >= Pairs(n - 1 - a)) {
        rest -= Pairs(n - 1 - a);
        ++a;
    }
    int b = a + 1;
    while (rest >= n - 1 - b) {
        rest -= n - 1 - b;
        ++b;
    }
    first = a;
    second = b;
    third = static_cast<int>(b + 1 + rest);
    return true;
}
