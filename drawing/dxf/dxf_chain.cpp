#include "drawing/dxf/dxf_chain.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

#include "drawing/dxf/dxf_segment_ends.h"

namespace {

constexpr std::size_t kLayerMatchLength = 8;

using End = CDxfSegmentEnds::End;

// A chain under construction: points from head to tail.
struct CGrowingChain {
  std::deque<CPoint2D> points;
  std::deque<CDxfPointSource> sources;
  std::string layer;
  int layer_number = 0;
  double epsilon = CDxfReadSettings::kDefaultEpsilon;

  bool IsClosed() const { return DxfPointsMatch(points.front(), points.back(), epsilon); }
};

// The segment a pass attaches next: the first free one from `from` on that
// fits at the tail or at the head (the tail first when one fits both ways).
struct CAttachment {
  std::size_t index = 0;
  bool at_tail = true;
};

// The forward pass takes segments that run on from the tail or lead into the
// head; the reverse pass those that run backwards into the tail or out of
// the head.
std::optional<CAttachment> NextAttachment(const CDxfSegmentEnds& ends, const CGrowingChain& chain,
                                          bool forward, std::size_t from, std::size_t count) {
  const auto tail = ends.FirstMatch(forward ? End::Start : End::Finish, chain.points.back(),
                                    chain.layer_number, from, count);
  const auto head = ends.FirstMatch(forward ? End::Finish : End::Start, chain.points.front(),
                                    chain.layer_number, from, tail ? *tail : count);
  if (head) return CAttachment{*head, false};
  if (tail) return CAttachment{*tail, true};
  return std::nullopt;
}

// One pass over the free segments in list order, each seen against the
// chain as it has grown so far. True when one was attached.
bool AttachPass(const std::vector<CDxfSegment>& segments, CDxfSegmentEnds& ends, CGrowingChain& chain,
                bool forward) {
  bool attached = false;
  for (std::size_t from = 0; !chain.IsClosed();) {
    const auto next = NextAttachment(ends, chain, forward, from, segments.size());
    if (!next) break;
    const CDxfSegment& segment = segments[next->index];
    if (next->at_tail) {
      chain.points.push_back(forward ? segment.end : segment.start);
      chain.sources.push_back(forward ? segment.end_source : segment.start_source);
    } else {
      chain.points.push_front(forward ? segment.start : segment.end);
      chain.sources.push_front(forward ? segment.start_source : segment.end_source);
    }
    ends.Remove(next->index);
    attached = true;
    from = next->index + 1;
  }
  return attached;
}

CDxfChain GrowChain(const std::vector<CDxfSegment>& segments, CDxfSegmentEnds& ends, std::size_t first) {
  const CDxfSegment& segment = segments[first];
  CGrowingChain chain{{segment.start, segment.end}, {segment.start_source, segment.end_source},
                      segment.layer, ends.LayerOf(first), ends.GetEpsilon()};
  ends.Remove(first);
  // Segments running the chain's way are preferred; reversed ones are taken
  // when none fits, and after each the chain's way is tried again, so lines
  // drawn in any order and direction still join up.
  while (!chain.IsClosed() && (AttachPass(segments, ends, chain, true) ||
                               AttachPass(segments, ends, chain, false))) {
  }
  CDxfChain result;
  result.points.assign(chain.points.begin(), chain.points.end());
  result.sources.assign(chain.sources.begin(), chain.sources.end());
  result.layer = chain.layer;
  result.closed = chain.IsClosed() && result.points.size() > 1;
  result.first_segment = first;
  // The tail met the head within the tolerance: the ring ends on its first
  // point itself, not on a second point beside it.
  if (result.closed) {
    result.points.back() = result.points.front();
    result.sources.back() = result.sources.front();
  }
  return result;
}

}  // namespace

bool DxfPointsMatch(const CPoint2D& a, const CPoint2D& b, double epsilon) {
  if (a.x == b.x && a.y == b.y && std::isfinite(a.x) && std::isfinite(a.y)) return true;
  const double largest = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)});
  const double tolerance = std::max(epsilon, epsilon * largest);
  return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}

std::string_view DxfLayerKey(const std::string& layer) {
  return std::string_view(layer).substr(0, kLayerMatchLength);
}

bool DxfLayersMatch(const std::string& a, const std::string& b) { return DxfLayerKey(a) == DxfLayerKey(b); }

std::vector<CDxfChain> ChainDxfSegments(const std::vector<CDxfSegment>& segments, double epsilon) {
  CDxfSegmentEnds ends(segments, epsilon);
  std::vector<CDxfChain> chains;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (ends.Holds(i)) chains.push_back(GrowChain(segments, ends, i));
  }
  return chains;
}
