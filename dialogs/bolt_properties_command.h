#pragma once

class CAppRegistry;
class CTeskraDoc;
class QWidget;

// "Bolt Properties" on the document: the dialog on a copy of its bolt
// properties and force diagrams, opened on the support defaults' current
// property; after OK the copy replaces the document's and the installed
// bolts keep their properties, in one "Bolt Properties" step. True when
// committed.
bool EditBoltProperties(CTeskraDoc& document, QWidget* parent = nullptr);

// The document's handler of Bolt Properties (44018), which the 3D view's
// command on a picked bolt and the opening-section view's spot bolt menu
// reach; the support designers run EditBoltProperties themselves.
void RegisterBoltPropertiesCommand(CAppRegistry& registry);
