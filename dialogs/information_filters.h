#pragma once

class CTeskraDoc;
class QWidget;

// The information filter commands of a model. Each returns whether the user
// chose OK.

// The report's sections ("Infoviewer Information Filter"): every click shows
// at once; OK keeps the choice and saves it as the next run's, Cancel puts
// back the sections shown before without touching the saved choice.
bool RunInfoViewerFilter(CTeskraDoc& document, QWidget* parent);

// "Wedge Information Filter": every click shows at once; Cancel puts back
// the filter in force before.
bool EditWedgeInformationFilter(CTeskraDoc& document, QWidget* parent);

// "Bolt Information Filter": nothing changes before OK.
bool EditBoltInformationFilter(CTeskraDoc& document, QWidget* parent);

// "Select Visible Wedges": which of the ten wedges the user-defined wedge
// selection shows; after OK they are shown and every view follows.
bool RunSelectVisibleWedges(CTeskraDoc& document, QWidget* parent);
