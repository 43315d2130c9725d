#pragma once

#include <optional>

class CBoltPattern;
class CEndBoltPattern;
class CTeskraDoc;

// The support dialogs as the views and the document's commands run them.
// For an edit the caller has started the entity's edit of the item first
// (as the views do for the item under the mouse); the run commits it, puts
// it back, or leaves it running for the view to adjust with the mouse.

enum class CSupportEditOutcome { kCancelled, kCommitted, kAdjust };

// -- Perimeter bolt patterns
// The pattern filled by the caller (from the defaults); true on OK with the
// pattern read back. Nothing in the model changes.
bool RunAddPerimeterBoltPatternDialog(CTeskraDoc& document, CBoltPattern& pattern);
// OK records "Edit bolt pattern on perimeter".
CSupportEditOutcome RunEditPerimeterBoltPatternDialog(CTeskraDoc& document, bool allow_adjust);
// The 3D view's edit of a picked pattern bolt: the pattern becomes the one
// edited, and the dialog offers no adjusting with the mouse.
void EditPerimeterBoltPattern(CTeskraDoc& document, int index);

// -- Perimeter shotcrete layers
// The property of a new layer, starting from `property`; nullopt on Cancel.
std::optional<int> RunAddShotcreteLayerDialog(CTeskraDoc& document, int property);
// The layer's edit begun by the caller; OK records "Edit shotcrete layer on
// perimeter".
CSupportEditOutcome RunEditShotcreteLayerDialog(CTeskraDoc& document);

// -- Perimeter support pressures
struct CNewPressureChoice {
  double pressure = 0.0;
  bool passive = true;
  // Around the whole opening at once (offered only while none is installed).
  bool whole_opening = false;
};
// Starting from the given values; nullopt on Cancel.
std::optional<CNewPressureChoice> RunAddPressureDialog(CTeskraDoc& document, double pressure, bool passive);
// The pressure's edit begun by the caller; OK accepts the edit and records
// "Edit pressure on perimeter", Cancel puts the pressure back and ends the
// command.
CSupportEditOutcome RunEditPressureDialog(CTeskraDoc& document);

// -- The bolt pattern on the ends
// The pattern filled by the caller (from the defaults); true on OK with the
// pattern read back. Nothing in the model changes.
bool RunAddEndBoltPatternDialog(CTeskraDoc& document, CEndBoltPattern& pattern);
// The document's Edit End Bolt Pattern: in its own mode it only ends the
// mode; otherwise the dialog edits the installed pattern (OK records "Edit
// bolt pattern on ends"; with `adjust` the dialog offers to place the
// centre with the mouse, which the end support view then does).
void EditEndBoltPattern(CTeskraDoc& document, bool adjust);
void ShowEndBoltPatternDialog(CTeskraDoc& document, bool adjust);
// The shotcrete layers and the pressure on the ends; each commits itself on
// OK. Opened in selection mode the command ends first; a Cancel ends it.
bool RunEndShotcreteDialog(CTeskraDoc& document);
bool RunEndPressureDialog(CTeskraDoc& document);

// -- Spot bolts
// The spot bolt dialog on bolt `index` (-1: the bolt being placed); true on
// OK, the bolt then holds the new values.
bool ShowSpotBoltDialog(CTeskraDoc& document, int index, bool add);
// OK records "Edit spot bolt"; anything else ends the command.
void EditSpotBolt(CTeskraDoc& document, int index, bool add);
