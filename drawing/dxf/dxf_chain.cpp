#include "drawing/dxf/dxf_chain.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

constexpr double kRelativeMatch = 1e-8;
constexpr std::size_t kLayerMatchLength = 8;

// A chain under construction: points from head to tail.
struct CGrowingChain {
  std::deque<CPoint2D> points;
  std::string layer;

  bool IsClosed() const { return DxfPointsMatch(points.front(), points.back()); }
};

// One pass over the free segments: the forward pass takes segments that run on
// from the tail or lead into the head; the reverse pass takes those that run
// backwards into the tail or out of the head. True when one was attached.
bool AttachPass(const std::vector<CDxfSegment>& segments, std::vector<bool>& free,
                CGrowingChain& chain, bool forward) {
  bool attached = false;
  for (std::size_t i = 0; i < segments.size() && !chain.IsClosed(); ++i) {
    if (!free[i] || !DxfLayersMatch(segments[i].layer, chain.layer)) continue;
    const CPoint2D& to_tail = forward ? segments[i].start : segments[i].end;
    const CPoint2D& to_head = forward ? segments[i].end : segments[i].start;
    if (DxfPointsMatch(to_tail, chain.points.back())) {
      chain.points.push_back(forward ? segments[i].end : segments[i].start);
    } else if (DxfPointsMatch(to_head, chain.points.front())) {
      chain.points.push_front(forward ? segments[i].start : segments[i].end);
    } else {
      continue;
    }
    free[i] = false;
    attached = true;
  }
  return attached;
}

CDxfChain GrowChain(const std::vector<CDxfSegment>& segments, std::vector<bool>& free,
                    std::size_t first) {
  CGrowingChain chain{{segments[first].start, segments[first].end}, segments[first].layer};
  free[first] = false;
  // Segments running the chain's way are preferred; reversed ones are taken
  // when none fits, and after each the chain's way is tried again, so lines
  // drawn in any order and direction still join up.
  while (!chain.IsClosed() && (AttachPass(segments, free, chain, true) ||
                               AttachPass(segments, free, chain, false))) {
  }
  CDxfChain result;
  result.points.assign(chain.points.begin(), chain.points.end());
  result.layer = chain.layer;
  result.closed = chain.IsClosed() && result.points.size() > 1;
  return result;
}

}  // namespace

bool DxfPointsMatch(const CPoint2D& a, const CPoint2D& b) {
  const double largest = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)});
  const double tolerance = std::max(kRelativeMatch, kRelativeMatch * largest);
  return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}

bool DxfLayersMatch(const std::string& a, const std::string& b) {
  return a.compare(0, kLayerMatchLength, b, 0, kLayerMatchLength) == 0;
}

std::vector<CDxfChain> ChainDxfSegments(const std::vector<CDxfSegment>& segments) {
  std::vector<bool> free(segments.size(), true);
  std::vector<CDxfChain> chains;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (free[i]) chains.push_back(GrowChain(segments, free, i));
  }
  return chains;
}
