/*
 * Switches the edit flag of the document's support entities, so that the group belonging to the
 * activated editor can be edited and the other two groups cannot.
 */
#include "app/editable_entities.h"

#include "document/teskra_doc.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/end_support_entities.h"
#include "model/end_support_legend.h"
#include "model/opening_section_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/support_pressure_entity.h"
#include "model/view_kinds.h"

namespace {

// Null entries are skipped, so the caller can pass the document's getters straight in without
// checking each result.
void SetEditable(std::initializer_list<CEntity*> entities, bool editable) {
  for (CEntity* entity : entities) {
    if (entity != nullptr) entity->SetEditable(editable);
  }
}

}  // namespace

void SetEditableEntitiesForView(CTeskraDoc& document, int view_kind) {
  // Without this early return the three calls below would all pass false for another kind of view
  // and lock every group; as it is, the flags set for the last editor stay.
  if (view_kind != kViewOpeningSection && view_kind != kViewPerimeterDesigner &&
      view_kind != kViewEndSupportDesigner) {
    return;
  }
  SetEditable({document.GetOpeningSection()}, view_kind == kViewOpeningSection);
  SetEditable({document.GetShotcreteLayers(), document.GetSupportPressures(), document.GetBoltPatterns()},
              view_kind == kViewPerimeterDesigner);
  SetEditable({document.GetEndBoltPattern(), document.GetEndShotcrete(), document.GetEndSupportPressure(),
               document.GetEndSupportLegend()},
              view_kind == kViewEndSupportDesigner);
}
