/*
 * Traces the picked bolt back to the spot bolt or pattern it came from and edits or deletes that
 * source. The handlers and the menu state all go through FindPickedBolt, which looks the bolt up
 * afresh on each call, so nothing is remembered here between showing the menu and running the
 * command.
 */
#include "views/picked_bolt_commands.h"

#include "dialogs/support_dialog_runs.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "engine/bolts/bolt_model.h"
#include "view3d/pane_commands.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"

namespace {

enum class CBoltSource { kNone, kSpotBolt, kPattern, kEndPattern };

// What the bolt comes from, tested in this order, and its index there. The
// indices are read before any dialog runs: a recompute rebuilds the bolts.
struct CPickedBolt {
  CBoltSource source = CBoltSource::kNone;
  // Stays -1 for the end pattern, whose edit and delete calls take no index.
  int index = -1;
  // Matters for spot bolts, where EditPickedBolt passes its opposite on to the dialog.
  bool end_bolt = false;
};

CPickedBolt FindPickedBolt(const CTeskraDoc& document) {
  const CEnt_Wedges* wedges = document.GetWedges();
  const CBoltModel* bolt = wedges != nullptr ? wedges->GetPickedBolt() : nullptr;
  if (bolt == nullptr) return {};
  // Must precede the end bolt test, because a spot bolt can be an end bolt as well: spot index 2
  // with the end flag set gives {kSpotBolt, 2, true}, where the next test would report the whole
  // end pattern and Delete would remove that instead.
  if (bolt->GetSpotBoltIndex() != -1) return {CBoltSource::kSpotBolt, bolt->GetSpotBoltIndex(), bolt->IsEndBolt()};
  if (bolt->IsEndBolt()) return {CBoltSource::kEndPattern, -1, true};
  if (bolt->GetPatternIndex() != -1) return {CBoltSource::kPattern, bolt->GetPatternIndex(), false};
  // A bolt without a source counts as no pick: both commands then do nothing and their items are
  // disabled.
  return {};
}

const char* CommandText(CBoltSource source, bool edit) {
  switch (source) {
    case CBoltSource::kSpotBolt: return edit ? "&Edit Spot Bolt..." : "&Delete Spot Bolt";
    case CBoltSource::kPattern: return edit ? "&Edit Perimeter Bolt Pattern..." : "&Delete Perimeter Bolt Pattern";
    case CBoltSource::kEndPattern: return edit ? "&Edit End Bolt Pattern..." : "&Delete End Bolt Pattern";
    case CBoltSource::kNone: break;
  }
  // Reached for kNone only; the wording matches the texts the commands are registered with.
  return edit ? "&Edit Bolt Pattern..." : "&Delete Bolt Pattern";
}

}  // namespace

void EditPickedBolt(CTeskraDoc& document) {
  const CPickedBolt picked = FindPickedBolt(document);
  switch (picked.source) {
    case CBoltSource::kSpotBolt: EditSpotBolt(document, picked.index, !picked.end_bolt); break;
    case CBoltSource::kEndPattern: EditEndBoltPattern(document, false); break;
    case CBoltSource::kPattern: EditPerimeterBoltPattern(document, picked.index); break;
    case CBoltSource::kNone: break;
  }
}

void DeletePickedBolt(CTeskraDoc& document) {
  const CPickedBolt picked = FindPickedBolt(document);
  switch (picked.source) {
    case CBoltSource::kSpotBolt: document.DeleteSpotBolt(picked.index); break;
    case CBoltSource::kEndPattern: document.DeleteEndBoltPattern(); break;
    case CBoltSource::kPattern: document.DeletePerimeterBoltPattern(picked.index); break;
    case CBoltSource::kNone: break;
  }
}

// Sets state and text on every call, so a label from an earlier pick does not linger.
void UpdatePickedBoltCommand(const CTeskraDoc& document, CCmdUi& ui, bool edit) {
  const CBoltSource source = FindPickedBolt(document).source;
  ui.Enable(source != CBoltSource::kNone);
  ui.SetText(CommandText(source, edit));
}

void RegisterPickedBoltCommands(CAppRegistry& registry) {
  registry.Commands().Add({kIdEditPickedBolt, "&Edit Bolt Pattern...", {}, "Edit this bolt or its pattern", {}, {}});
  registry.Commands().Add({kIdDeletePickedBolt, "&Delete Bolt Pattern", {}, "Delete this bolt or its pattern", {}, {}});
  const std::string popup = PanePopup("BoltsResults");
  // Added first to set the two items off from what the popup already holds.
  registry.Menus().AddSeparator(popup);
  registry.Menus().AddCommand(popup, kIdEditPickedBolt);
  registry.Menus().AddCommand(popup, kIdDeletePickedBolt);
  // The handlers capture nothing and get the document as an argument, so one binding serves
  // whichever document is passed in.
  registry.DocumentCommands()
      .On(kIdEditPickedBolt, [](CTeskraDoc& document) { EditPickedBolt(document); })
      .OnUpdate(kIdEditPickedBolt,
                [](CTeskraDoc& document, CCmdUi& ui) { UpdatePickedBoltCommand(document, ui, true); })
      .On(kIdDeletePickedBolt, [](CTeskraDoc& document) { DeletePickedBolt(document); })
      .OnUpdate(kIdDeletePickedBolt,
                [](CTeskraDoc& document, CCmdUi& ui) { UpdatePickedBoltCommand(document, ui, false); });
}
