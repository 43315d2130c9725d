// The perimeter support designer's property commands and its DXF export.

#include "document/edit_modes.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "drawing/entity_codes.h"
#include "drawing/vtr_database.h"
#include "model/bolt_patterns_entity.h"
#include "model/opening_section_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/spot_bolts_entity.h"
#include "views/support_design_input.h"

// The properties dialog opens on the property of the item being edited, if
// any; that item's edit then ends with the dialog.
void CSupportDesignInput::OnBoltProperties()
{
    CTeskraDoc& document = GetDocument();
    const CSupportDialogs& dialogs = GetSupportDialogs();
    if (!dialogs.edit_bolt_properties)
        return;
    bool taken = false;
    if (document.GetEditMode() == kEditModeSelected) {
        const CEnt_BoltPatterns& patterns = *document.GetBoltPatterns();
        const CEnt_SpotBolts& bolts = *document.GetSpotBolts();
        if (const CBoltPattern* pattern = patterns.GetPattern(patterns.GetHoverIndex());
            pattern != nullptr && patterns.IsEditing()) {
            document.GetSupportDefaults().current_bolt_property = pattern->GetBoltPropertyIndex();
            taken = true;
        } else if (const CSpotBolt* bolt = bolts.GetSpotBolt(bolts.GetCurrentIndex());
                   bolt != nullptr && bolts.GetCurrentIndex() != -1 && bolts.IsEditing()) {
            document.GetSupportDefaults().current_bolt_property = bolt->GetBoltPropertyIndex();
            taken = true;
        }
    }
    dialogs.edit_bolt_properties(document);
    if (taken)
        document.CancelAllModes();
}

void CSupportDesignInput::OnShotcreteProperties()
{
    CTeskraDoc& document = GetDocument();
    const CSupportDialogs& dialogs = GetSupportDialogs();
    if (!dialogs.edit_shotcrete_properties)
        return;
    bool taken = false;
    const CEnt_ShotcreteLayers& layers = *document.GetShotcreteLayers();
    if (document.GetEditMode() == kEditModeSelected && layers.IsEditing()) {
        if (const int property = layers.GetLayerProperty(layers.GetHoverIndex()); property >= 0) {
            document.GetSupportDefaults().current_shotcrete_property = property;
            taken = true;
        }
    }
    dialogs.edit_shotcrete_properties(document);
    if (taken)
        document.CancelAllModes();
}

// The section, the bolt patterns and the perimeter wedges' traces; the
// shotcrete, pressures and spot bolts have no lines of their own in a
// drawing exchange.
void CSupportDesignInput::OnExportDxf()
{
    CTeskraDoc& document = GetDocument();
    EndInteractiveCommand();
    CVTRDatabase& database = GetDatabase();
    database.ClearStateAll(kStateExport);
    document.GetOpeningSection()->SetState(kStateExport);
    document.GetBoltPatterns()->SetState(kStateExport);
    if (CEnt_Wedges* wedges = document.GetWedges()) {
        wedges->SetExportWedgeKinds(true, false);
        wedges->SetState(kStateExport);
    }
    document.ExportDxf(&GetViewport());
}
