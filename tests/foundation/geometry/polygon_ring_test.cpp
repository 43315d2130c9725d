/*
 * Puts CPolygonRing and two plain vectors through the same edits and compares them before each
 * further edit. The vector left keeps the remaining vertices in ring order and marked keeps the
 * marked ones, so the expected answers follow from positions in left.
 */
#include "foundation/geometry/polygon_ring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

// Removals and marks in a random order; after each, the ring's order, step
// counts and next marked vertex agree with a plain list of the vertices left.
TEST(PolygonRing, CountsStepsAndFindsMarksAsAPlainListDoes)
{
    for (const int count : {1, 2, 7, 40}) {
        SCOPED_TRACE(testing::Message() << count << " vertices");
        CPolygonRing ring(count);
        std::vector<int> left(count), marked(count);
        // A new ring has its vertices in index order, all of them marked.
        for (int i = 0; i < count; ++i)
            left[i] = marked[i] = i;
        // A fixed seed repeats the same edits on each run, so a failure can be reproduced.
        std::mt19937 random(static_cast<unsigned>(count));
        while (!left.empty()) {
            const int m = static_cast<int>(left.size());
            ASSERT_EQ(ring.Size(), m);
            for (int a = 0; a < m; ++a) {
                EXPECT_EQ(ring.Next(left[a]), left[(a + 1) % m]);
                EXPECT_EQ(ring.Previous(left[(a + 1) % m]), left[a]);
                // Steps counts forward and wraps: with m = 7, from position 5 to position 1 is (1
                // - 5 + 7) % 7 = 3.
                for (int b = 0; b < m; ++b)
                    EXPECT_EQ(ring.Steps(left[a], left[b]), (b - a + m) % m);
                // The search starts at the vertex itself, so a marked vertex is its own answer; -1
                // means no mark is left.
                int expected = -1;
                for (int step = 0; step < m && expected < 0; ++step)
                    if (std::count(marked.begin(), marked.end(), left[(a + step) % m]))
                        expected = left[(a + step) % m];
                EXPECT_EQ(ring.NextMarked(left[a]), expected);
            }
            const int vertex = left[random() % m];
            if (random() % 3 == 0) {
                ring.Unmark(vertex);
                marked.erase(std::remove(marked.begin(), marked.end(), vertex), marked.end());
            } else if (random() % 4 == 0) {
                ring.Mark(vertex);
                if (!std::count(marked.begin(), marked.end(), vertex))
                    marked.push_back(vertex);
            } else {
                // Removal also drops the vertex's mark.
                ring.Remove(vertex);
                left.erase(std::find(left.begin(), left.end(), vertex));
                marked.erase(std::remove(marked.begin(), marked.end(), vertex), marked.end());
            }
        }
    }
}
