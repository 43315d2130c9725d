#pragma once

class CCommandTable;
class CTeskraDoc;
class QWidget;

// The document's settings dialogs, each run modally on the document.

// "Field Stress", after the one-time warning that field stress only ever
// raises the factor of safety. The dialog commits its own changes; OK also
// keeps the stress type it offered while stresses were off.
void RunFieldStress(CTeskraDoc& document, QWidget* parent);

// "Project Settings" on a copy of the project settings, committed after OK
// when it differs; true when committed.
bool RunProjectSettings(CTeskraDoc& document, QWidget* parent);

// "Scale Wedges" showing first the wedge of `selection` (a slot 0-9, or 6500
// for all wedges); the dialog applies its changes and records its step
// itself. `icons` gives the "All Wedges" item its icon and may be null.
void EditScaleWedges(CTeskraDoc& document, int selection, QWidget* parent, const CCommandTable* icons = nullptr);
