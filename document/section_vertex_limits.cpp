/*
 * Tests both coordinates of a section vertex against the signed length range and words one note
 * for each that falls outside.
 */
#include "document/section_vertex_limits.h"

#include <utility>

#include "document/model_text_writer.h"
#include "document/model_value_ranges.h"
#include "foundation/text/printf_text.h"

std::vector<std::string> DescribeFarVertex(std::size_t line, int index, const CPoint2D& vertex)
{
    const SModelRange& range = model_range::kSignedLength;
    std::vector<std::string> notes;
    for (const auto& [axis, value] : {std::pair{"x", vertex.x}, std::pair{"y", vertex.y}}) {
        if (range.Contains(value))
            continue;
        // The index counts from 0 but the note from 1, so index 4 is reported as "vertex 5".
        notes.push_back(FormatText("line %zu: vertex %d of the opening section has %s = %s, outside %s; %s", line,
                                   index + 1, axis, FormatModelReal(value).c_str(), range.Describe().c_str(),
                                   kFarVertexKept));
    }
    return notes;
}
