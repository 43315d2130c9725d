#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "drawing/dxf/dxf_chain.h"

namespace {

// Chaining once rescanned the whole segment list twice per attached segment
// (quadratic: 40,000 lines took half a minute). The filed version must give
// the very same chains, point for point, so the rescanning form is kept here
// as the reference: for each free segment in list order a chain is started,
// then passes over the whole list attach, in list order, segments that run
// on from the tail (start at tail) or into the head (end at head); when a
// pass attaches nothing, a reverse pass takes segments whose end meets the
// tail or whose start meets the head, and after any pass that attached, the
// forward kind is tried again. A chain stops growing once closed and then
// ends on its first point.
struct ReferenceChain {
  std::deque<CPoint2D> points;
  std::string layer;
  double epsilon = CDxfReadSettings::kDefaultEpsilon;
  bool IsClosed() const { return DxfPointsMatch(points.front(), points.back(), epsilon); }
};

bool ReferencePass(const std::vector<CDxfSegment>& segments, std::vector<bool>& free, ReferenceChain& chain,
                   bool forward) {
  bool attached = false;
  for (std::size_t i = 0; i < segments.size() && !chain.IsClosed(); ++i) {
    if (!free[i] || !DxfLayersMatch(segments[i].layer, chain.layer)) continue;
    const CPoint2D& runs_from = forward ? segments[i].start : segments[i].end;
    const CPoint2D& runs_to = forward ? segments[i].end : segments[i].start;
    if (DxfPointsMatch(runs_from, chain.points.back(), chain.epsilon)) {
      chain.points.push_back(runs_to);
    } else if (DxfPointsMatch(runs_to, chain.points.front(), chain.epsilon)) {
      chain.points.push_front(runs_from);
    } else {
      continue;
    }
    free[i] = false;
    attached = true;
  }
  return attached;
}

std::vector<CDxfChain> ReferenceChains(const std::vector<CDxfSegment>& segments,
                                       double epsilon = CDxfReadSettings::kDefaultEpsilon) {
  std::vector<bool> free(segments.size(), true);
  std::vector<CDxfChain> chains;
  for (std::size_t first = 0; first < segments.size(); ++first) {
    if (!free[first]) continue;
    free[first] = false;
    ReferenceChain chain{{segments[first].start, segments[first].end}, segments[first].layer, epsilon};
    while (!chain.IsClosed() &&
           (ReferencePass(segments, free, chain, true) || ReferencePass(segments, free, chain, false))) {
    }
    CDxfChain result;
    result.points.assign(chain.points.begin(), chain.points.end());
    result.layer = chain.layer;
    result.closed = chain.IsClosed() && result.points.size() > 1;
    if (result.closed) result.points.back() = result.points.front();
    chains.push_back(result);
  }
  return chains;
}

void ExpectSameChains(const std::vector<CDxfChain>& actual, const std::vector<CDxfChain>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE("chain " + std::to_string(i));
    EXPECT_EQ(actual[i].layer, expected[i].layer);
    EXPECT_EQ(actual[i].closed, expected[i].closed);
    ASSERT_EQ(actual[i].points.size(), expected[i].points.size());
    using Bits = std::array<std::uint64_t, 2>;  // bit for bit, so that a NaN equals itself
    for (std::size_t k = 0; k < actual[i].points.size(); ++k) {
      EXPECT_EQ(std::bit_cast<Bits>(actual[i].points[k]), std::bit_cast<Bits>(expected[i].points[k]))
          << "point " << k;
    }
  }
}

// Segments whose ends lie on a small lattice, so that many meet, cross
// branches and close loops; each lattice point is moved by up to
// `jitter_ratio` times the matching tolerance at its magnitude, so that
// some nearly equal points match and others just miss.
struct LatticeCase {
  const char* name;
  CPoint2D origin;
  double spacing;
  double jitter_ratio;
  double epsilon = CDxfReadSettings::kDefaultEpsilon;
};

std::vector<CDxfSegment> LatticeSegments(const LatticeCase& row, std::mt19937& random) {
  const std::vector<std::string> layers = {"EXCAVATION1", "EXCAVATION2", "A", "B", ""};
  std::uniform_int_distribution<int> lattice(0, 5);
  std::uniform_int_distribution<int> layer(0, static_cast<int>(layers.size()) - 1);
  std::uniform_real_distribution<double> jitter(-row.jitter_ratio, row.jitter_ratio);
  auto point = [&] {
    const CPoint2D p = row.origin + CPoint2D(lattice(random), lattice(random)) * row.spacing;
    const double tolerance = row.epsilon * std::max({1.0, std::fabs(p.x), std::fabs(p.y)});
    return p + CPoint2D(jitter(random), jitter(random)) * tolerance;
  };
  std::vector<CDxfSegment> segments(150);
  for (CDxfSegment& segment : segments) {
    segment.start = point();
    segment.end = random() % 10 == 0 ? segment.start : point();  // some POINT entities
    segment.layer = layers[layer(random)];
  }
  return segments;
}

class DxfChainingCases : public ::testing::TestWithParam<LatticeCase> {};

TEST_P(DxfChainingCases, FiledChainingGivesTheRescanningChains) {
  std::mt19937 random(20240917);
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const auto segments = LatticeSegments(GetParam(), random);
    ExpectSameChains(ChainDxfSegments(segments, GetParam().epsilon), ReferenceChains(segments, GetParam().epsilon));
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lattices, DxfChainingCases,
    ::testing::Values(
        LatticeCase{"unit_lattice_exact", {0, 0}, 1.0, 0.0},
        LatticeCase{"unit_lattice_near_tolerance", {0, 0}, 1.0, 1.5},
        LatticeCase{"small_features_near_origin", {-1e-3, -1e-3}, 4e-4, 1.5},
        // Magnitudes across a power of two: cells of neighbouring orders must
        // still find each other's points.
        LatticeCase{"around_two", {1.9999999, 1.9999999}, 5e-8, 1.5},
        LatticeCase{"around_1024", {1024 - 2.5e-5, -1024 - 2.5e-5}, 1e-5, 1.5},
        LatticeCase{"far_from_origin", {1e6, 3e6}, 0.25, 1.5},
        LatticeCase{"near_the_largest_doubles", {-1e307, 1e307}, 1e305, 1.5},
        // The tolerance of the preference "DxfEpsilon": wider cells for a
        // wider tolerance, exact ends only for 0, and from half the
        // magnitude on a tolerance that reaches across orders.
        LatticeCase{"wide_tolerance", {0, 0}, 1.0, 1.5, 1e-3},
        LatticeCase{"wide_tolerance_around_two", {1.99, 1.99}, 5e-3, 1.5, 1e-3},
        LatticeCase{"wide_tolerance_far_from_origin", {1e6, 3e6}, 2e3, 1.5, 1e-3},
        LatticeCase{"no_tolerance", {0.1, 0.1}, 0.3, 0.0, 0.0},
        LatticeCase{"tolerance_across_orders", {-2, 3}, 0.5, 1.5, 0.6},
        LatticeCase{"tolerance_of_the_largest_preference", {-2, 3}, 0.5, 0.0, 1e300}),
    [](const auto& info) { return std::string(info.param.name); });

// An arc of huge radius can give infinite or NaN points. They match
// nothing, not even an equal infinite point: the chain ending at (inf, 0)
// does not take the segment starting there, while finite ends still join.
TEST(DxfChainingTest, PointsThatAreNotFiniteMatchNothing) {
  const double inf = INFINITY;
  const std::vector<CDxfSegment> segments = {
      {{0, 0}, {inf, 0}, "L"}, {{inf, 0}, {1, 1}, "L"}, {{NAN, 0}, {0, 0}, "L"}, {{1, 1}, {0, 0}, "L"}};
  const auto chains = ChainDxfSegments(segments);
  ExpectSameChains(chains, ReferenceChains(segments));
  ASSERT_EQ(chains.size(), 2u);
  EXPECT_EQ(chains[0].points.size(), 3u);  // (NaN, 0) (0, 0) (inf, 0)
  EXPECT_TRUE(std::isnan(chains[0].points.front().x));
  EXPECT_EQ(chains[1].points, (CPoint2DArray{{inf, 0}, {1, 1}, {0, 0}}));
}

// Points at the largest doubles still join: their neighbourhoods end at
// DBL_MAX instead of leaving the doubles (a cell number of infinity).
TEST(DxfChainingTest, PointsAtTheLargestDoublesJoin) {
  const double top = DBL_MAX;
  const std::vector<CDxfSegment> segments = {
      {{top, top}, {-top, top}, "L"}, {{-top, -top}, {top, -top}, "L"}, {{-top, top}, {-top, -top}, "L"}};
  const auto chains = ChainDxfSegments(segments);
  ExpectSameChains(chains, ReferenceChains(segments));
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_EQ(chains[0].points, (CPoint2DArray{{top, top}, {-top, top}, {-top, -top}, {top, -top}}));
}

TEST(DxfChainingTest, ManySegmentsMeetingInOnePointChainInPairs) {
  // A star of 400 spokes from the origin: every chain takes one spoke
  // reversed into its head, as the rescanning form does.
  std::vector<CDxfSegment> segments;
  for (int i = 0; i < 400; ++i) {
    const double a = 2 * M_PI * i / 400;
    segments.push_back({{0, 0}, {std::cos(a), std::sin(a)}, "STAR"});
  }
  const auto chains = ChainDxfSegments(segments);
  ASSERT_EQ(chains.size(), 200u);
  ExpectSameChains(chains, ReferenceChains(segments));
}

}  // namespace
