/*
 * Maps stored class names to functions that build an empty entity of that class, starting with six
 * built-in classes. Registration and lookup share one map.
 */
#include "drawing/entity_class_registry.h"

#include <map>

#include "drawing/circle_entity.h"
#include "drawing/line_entity.h"
#include "drawing/point_entity.h"
#include "drawing/polygon.h"
#include "drawing/polyline.h"

namespace {

template <typename T>
void Add(std::map<std::string, CEntityMaker>& makers) {
  // A temporary entity supplies the key, so the name cannot differ from what the class itself
  // reports.
  makers[T().GetRuntimeClassName()] = [] { return std::make_unique<T>(); };
}

std::map<std::string, CEntityMaker>& Makers() {
  // Built on first use, so RegisterEntityClass works even during static initialisation.
  static std::map<std::string, CEntityMaker> makers = [] {
    std::map<std::string, CEntityMaker> known;
    Add<CEntity>(known);
    Add<CLine>(known);
    Add<CCircle>(known);
    Add<C2DPoint>(known);
    Add<CPolyLine>(known);
    Add<CPolygon>(known);
    return known;
  }();
  return makers;
}

}  // namespace

void RegisterEntityClass(const std::string& class_name, CEntityMaker maker) {
  // A name already present gets the new maker in place of the old.
  Makers()[class_name] = std::move(maker);
}

std::unique_ptr<CEntity> CreateEntityOfClass(const std::string& class_name) {
  const auto found = Makers().find(class_name);
  if (found == Makers().end()) return nullptr;
  return found->second();
}
