#pragma once

#include <vector>

// How a box of a page layout asks for its length along its container.
enum class BoxSizeMode { Fixed = 0, Percent = 1, Share = 2 };

struct CBoxLength {
  BoxSizeMode mode = BoxSizeMode::Share;
  double size = -1.0;  // fixed: in the unit; percent: of the container; share: unused
};

// The pixel lengths of a container's children over `length` pixels, in three
// passes while length remains: fixed children (size x pixels_per_unit,
// truncated), then percent children (of the whole length), each cut to what
// is left; then the share children divide the rest evenly, the remainder one
// pixel each to the first of them. A child no pass reaches gets 0.
std::vector<int> ComputeChildLengths(const std::vector<CBoxLength>& children, int length,
                                     double pixels_per_unit);

// The lengths of splitter rows (or columns) now `current` long, scaled to
// `target` pixels: each takes its fraction of the target, truncated and never
// more than is still free; left-over pixels go one each to the first ones.
// All 0 when the rows have no length at all.
std::vector<int> ScaleSplitterLengths(const std::vector<int>& current, int target);
