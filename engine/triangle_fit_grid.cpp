#include "engine/triangle_fit_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

constexpr int kGridSteps = 30;
constexpr int kMaxAspect = 100;
constexpr int kMaxLongSteps = kGridSteps * kMaxAspect;
// Lines kept on either side of a vertex on a long side.
constexpr int kVertexLines = kGridSteps / 2;
// Line numbers at the step stay exact integers well below this.
constexpr double kMaxLineNumber = 1e15;

std::vector<double> LinesAtStep(double start, double step, const std::vector<std::int64_t>& numbers)
{
    std::vector<double> lines;
    lines.reserve(numbers.size());
    for (const std::int64_t k : numbers)
        lines.push_back(start + static_cast<double>(k) * step);
    return lines;
}

std::vector<std::int64_t> FirstNumbers(std::int64_t count)
{
    std::vector<std::int64_t> numbers(static_cast<std::size_t>(count) + 1);
    for (std::int64_t k = 0; k <= count; ++k)
        numbers[static_cast<std::size_t>(k)] = k;
    return numbers;
}

// The numbers of the lines at the step within kVertexLines of a vertex;
// empty when there would be more than kMaxLongSteps + 1.
std::vector<std::int64_t> LinesNearVertices(double start, double step, double last,
                                            const std::vector<double>& vertices)
{
    std::vector<std::int64_t> numbers;
    for (const double v : vertices) {
        const double k = std::floor((v - start) / step);
        const double from = std::max(0.0, k - kVertexLines);
        const double to = std::min(last, k + kVertexLines);
        for (double j = from; j <= to; ++j)
            numbers.push_back(static_cast<std::int64_t>(j));
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    if (numbers.size() > kMaxLongSteps + 1)
        numbers.clear();
    return numbers;
}

// The lines along the longer side, from its start over its length; the
// vertices' coordinates along it.
std::vector<double> LongSideLines(double start, double length, double step, const std::vector<double>& vertices)
{
    // Compared as a double: the quotient of a far vertex does not fit an int.
    const double steps = length / step;
    if (steps <= kMaxLongSteps)
        return LinesAtStep(start, step, FirstNumbers(static_cast<std::int64_t>(steps)));
    if (steps < kMaxLineNumber) {
        const std::vector<std::int64_t> near = LinesNearVertices(start, step, std::floor(steps), vertices);
        if (!near.empty())
            return LinesAtStep(start, step, near);
    }
    return LinesAtStep(start, length / kMaxLongSteps, FirstNumbers(kMaxLongSteps));
}

}  // namespace

CTriangleFitGrid MakeTriangleFitGrid(const CPoint2DArray& polygon)
{
    double xmin = DBL_MAX, xmax = -DBL_MAX, ymin = DBL_MAX, ymax = -DBL_MAX;
    std::vector<double> xs_of_vertices, ys_of_vertices;
    for (const CPoint2D& p : polygon) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
        xs_of_vertices.push_back(p.x);
        ys_of_vertices.push_back(p.y);
    }
    const double dx = xmax - xmin;
    const double dy = ymax - ymin;
    CTriangleFitGrid grid;
    grid.width = dx;
    grid.height = dy;
    if (!(dx > 0.0 && dy > 0.0 && std::isfinite(dx) && std::isfinite(dy)))
        return grid;
    grid.step = std::min(dx, dy) / kGridSteps;
    const std::vector<double> short_lines = LinesAtStep(dx >= dy ? ymin : xmin, grid.step, FirstNumbers(kGridSteps));
    if (dx >= dy) {
        grid.xs = LongSideLines(xmin, dx, grid.step, xs_of_vertices);
        grid.ys = short_lines;
    } else {
        grid.xs = short_lines;
        grid.ys = LongSideLines(ymin, dy, grid.step, ys_of_vertices);
    }
    return grid;
}
