/*
 * Filters a point table down to the records past their segment's start vertex.
 */
#include "model/perimeter_stretches.h"

void AppendInsertedPoints(const CPerimeterPointTable& table, CPoint2DArray& points, std::vector<int>& segments,
                          std::vector<double>& fractions)
{
    // Leaves out the last record; j + 1 also keeps an empty table from wrapping.
    for (size_t j = 0; j + 1 < table.size(); ++j) {
        const CPerimeterPoint& record = table[j];
        if (record.anchor.fraction > 0.0) {
            points.push_back(record.point);
            segments.push_back(record.anchor.segment);
            fractions.push_back(record.anchor.fraction);
        }
    }
}
