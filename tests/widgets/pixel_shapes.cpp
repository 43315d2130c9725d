/*
 * Measures drawn strokes on sets of pixel coordinates. Dark pixels are picked from an image as a
 * flat list, which can then be split into connected shapes, boxed, or tested for width with a
 * disk. The functions share no state, and the two that look up neighbours first copy their input
 * into a set, so duplicate points count once.
 */
#include "tests/widgets/pixel_shapes.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

namespace {

using Pixel = std::pair<int, int>;

// The pixels of a disk `diameter` pixels across around the pixel corner at
// (0, 0) for an even diameter, around the pixel (0, 0) for an odd one: those
// whose centres lie within half the diameter of the disk's centre.
std::vector<Pixel> Disk(int diameter) {
  const double centre = diameter % 2 == 0 ? -0.5 : 0.0;
  const double radius = diameter / 2.0;
  std::vector<Pixel> disk;
  // Diameter 2 tries offsets -1 to 1 but keeps only -1 and 0, a 2 x 2 block; diameter 3 keeps all
  // nine.
  for (int dy = -diameter / 2; dy <= diameter / 2; ++dy) {
    for (int dx = -diameter / 2; dx <= diameter / 2; ++dx) {
      const double x = dx - centre;
      const double y = dy - centre;
      if (x * x + y * y <= radius * radius) disk.push_back({dx, dy});
    }
  }
  return disk;
}

}  // namespace

std::vector<QPoint> DarkPixels(const QImage& image, const QRect& area, int grey) {
  std::vector<QPoint> dark;
  // Clipping keeps pixel() within the image; an empty overlap runs neither loop.
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (qGray(image.pixel(x, y)) < grey) dark.push_back({x, y});
    }
  }
  return dark;
}

std::vector<std::vector<QPoint>> Shapes(const std::vector<QPoint>& pixels) {
  std::set<Pixel> left;
  for (const QPoint& p : pixels) left.insert({p.x(), p.y()});
  std::vector<std::vector<QPoint>> shapes;
  while (!left.empty()) {
    shapes.emplace_back();
    std::deque<Pixel> next{*left.begin()};
    left.erase(left.begin());
    while (!next.empty()) {
      const auto [x, y] = next.front();
      next.pop_front();
      shapes.back().push_back({x, y});
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const auto found = left.find({x + dx, y + dy});
          if (found == left.end()) continue;
          next.push_back(*found);
          // Erasing a pixel as it is queued keeps its other neighbours from queuing it again.
          left.erase(found);
        }
      }
    }
  }
  // Shapes of equal size come in no guaranteed order.
  std::sort(shapes.begin(), shapes.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return shapes;
}

QRect BoundsOf(const std::vector<QPoint>& pixels) {
  // Stays a null rectangle when there are no pixels.
  QRect bounds;
  for (const QPoint& p : pixels) bounds |= QRect(p, QSize(1, 1));
  return bounds;
}

double ShareReachedByDisk(const std::vector<QPoint>& pixels, int diameter) {
  std::set<Pixel> all;
  for (const QPoint& p : pixels) all.insert({p.x(), p.y()});
  const std::vector<Pixel> disk = Disk(diameter);
  std::set<Pixel> reached;
  // For diameters from 1 up the disk contains (0, 0), so trying the shape's own pixels misses no
  // position.
  for (const auto& [x, y] : all) {
    const bool fits = std::all_of(disk.begin(), disk.end(), [&](const Pixel& d) {
      return all.count({x + d.first, y + d.second}) > 0;
    });
    if (!fits) continue;
    // A 2 x 2 block with one pixel stuck to its side gives 4 / 5 = 0.8 for diameter 2.
    for (const auto& [dx, dy] : disk) reached.insert({x + dx, y + dy});
  }
  return all.empty() ? 0.0 : static_cast<double>(reached.size()) / static_cast<double>(all.size());
}
