#include "engine/largest_chord.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Outline points follow one another along the face, so a run of them stays
// close together and its box small.
constexpr size_t kRunLength = 64;

double SquaredDistance(const CPoint3D& a, const CPoint3D& b)
{
    const CPoint3D d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

struct Run {
    size_t first = 0;
    size_t end = 0;
    CPoint3D low{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                 std::numeric_limits<double>::infinity()};
    CPoint3D high{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                  -std::numeric_limits<double>::infinity()};
};

std::vector<Run> MakeRuns(const CPoint3DArray& points)
{
    std::vector<Run> runs;
    for (size_t first = 0; first < points.size(); first += kRunLength) {
        Run run;
        run.first = first;
        run.end = std::min(points.size(), first + kRunLength);
        // fmin and fmax pass over a coordinate that is not a number: its
        // pairs measure nothing.
        for (size_t i = run.first; i < run.end; ++i) {
            run.low = CPoint3D(std::fmin(run.low.x, points[i].x), std::fmin(run.low.y, points[i].y),
                               std::fmin(run.low.z, points[i].z));
            run.high = CPoint3D(std::fmax(run.high.x, points[i].x), std::fmax(run.high.y, points[i].y),
                                std::fmax(run.high.z, points[i].z));
        }
        runs.push_back(run);
    }
    return runs;
}

double FurthestSpan(double low_a, double high_a, double low_b, double high_b)
{
    return std::fmax(std::fabs(high_a - low_b), std::fabs(high_b - low_a));
}

// Rounding is monotonic: no pair of the two runs computes a larger squared
// distance than this, evaluated alike from the spans of the boxes, which
// bound each coordinate difference. The factor covers a compiler that
// contracts one of the two evaluations differently.
double LargestBetweenRuns(const Run& a, const Run& b)
{
    const CPoint3D span(FurthestSpan(a.low.x, a.high.x, b.low.x, b.high.x),
                        FurthestSpan(a.low.y, a.high.y, b.low.y, b.high.y),
                        FurthestSpan(a.low.z, a.high.z, b.low.z, b.high.z));
    return (span.x * span.x + span.y * span.y + span.z * span.z) * (1.0 + 1e-12);
}

// A pair measured early sets the bar the runs have to reach: the point
// furthest from the first, then the one furthest from that.
double MeasureFurthestFrom(const CPoint3DArray& points, size_t from, size_t& furthest)
{
    double largest = 0.0;
    for (size_t j = 0; j < points.size(); ++j) {
        const double squared = SquaredDistance(points[from], points[j]);
        if (squared > largest) {
            largest = squared;
            furthest = j;
        }
    }
    return largest;
}

}  // namespace

double LargestSquaredDistance(const CPoint3DArray& points)
{
    if (points.size() < 2)
        return 0.0;
    size_t furthest = 0;
    double largest = MeasureFurthestFrom(points, 0, furthest);
    largest = std::fmax(largest, MeasureFurthestFrom(points, furthest, furthest));

    const std::vector<Run> runs = MakeRuns(points);
    for (size_t a = 0; a < runs.size(); ++a)
        for (size_t b = a; b < runs.size(); ++b) {
            if (LargestBetweenRuns(runs[a], runs[b]) < largest)
                continue;
            for (size_t i = runs[a].first; i < runs[a].end; ++i)
                for (size_t j = a == b ? i + 1 : runs[b].first; j < runs[b].end; ++j)
                    largest = std::fmax(largest, SquaredDistance(points[i], points[j]));
        }
    return largest;
}
