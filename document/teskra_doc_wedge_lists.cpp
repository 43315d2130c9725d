/*
 * Fills a combo box with the wedges and their group choices, writes the wedge report that suits a
 * view, and finds the property of a shotcrete layer. A row's item data is its zero-based slot or a
 * kWedgeSelection code, and the code to select is compared with that data. The wedges and the
 * shotcrete layers may both be null, which is checked before they are used.
 */
#include <cstdio>

#include "document/scene/wedge_display.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "document/wedge_combo_box.h"
#include "document/wedge_selection.h"
#include "model/shotcrete_layers_entity.h"
#include "model/view_kinds.h"

namespace {

// Icons of the group items: all wedges, perimeter wedges, end wedges.
constexpr int kIconAllWedges = 16791;
constexpr int kIconPerimeterWedges = 16792;
constexpr int kIconEndWedges = 16794;

// The label counts from one: slot 0 reads "1  not formed".
std::string NotFormedLabel(int slot)
{
    char number[16];
    std::snprintf(number, sizeof number, "%d  ", slot + 1);
    return std::string(number) + "not formed";
}

} // namespace

void CTeskraDoc::FillWedgeCombo(IWedgeComboBox* combo, int code, bool with_groups) const
{
    if (combo == nullptr)
        return;
    std::vector<COLORREF> swatches;
    for (int slot = 0; slot < CEnt_Wedges::kSlotCount; ++slot)
        swatches.push_back(m_display.GetWedgeColour(slot));
    std::vector<int> icons = {kIconAllWedges};
    if (with_groups)
        icons.insert(icons.end(), {kIconPerimeterWedges, kIconEndWedges});
    combo->SetImages(swatches, icons);
    combo->ResetContent();

    // No wedges entity and one with a negative last index count alike: each slot still gets its
    // row, marked as not formed.
    const bool computed = m_wedges != nullptr && m_wedges->GetLastWedgeIndex() >= 0;
    for (int slot = 0; slot < CEnt_Wedges::kSlotCount; ++slot) {
        if (!computed) {
            combo->AddItem(NotFormedLabel(slot), slot, false);
            continue;
        }
        const CWedgeDisplay* wedge = m_wedges->GetWedge(slot);
        combo->AddItem(m_wedges->GetWedgeListLabel(slot), slot, wedge != nullptr && wedge->IsFormed());
    }
    combo->AddSeparatorUnderLastItem();
    combo->AddItem(GetWedgeSelectionText(kWedgeSelectionAll), kWedgeSelectionAll, true);
    if (with_groups) {
        combo->AddItem(GetWedgeSelectionText(kWedgeSelectionPerimeter), kWedgeSelectionPerimeter, true);
        combo->AddItem(GetWedgeSelectionText(kWedgeSelectionEnds), kWedgeSelectionEnds, true);
    }
    // A combo that already has the wanted code selected is left alone.
    if (combo->GetSelectedData() != code)
        combo->SelectData(code);
}

// Multi Perspective prints every wedge; the end views print the end wedges
// (the end support designer only the one chosen in the side bar); other
// views the perimeter wedges they show.
void CTeskraDoc::WriteWedgeReportForView(CReport& report, int view_kind, int chosen_slot) const
{
    if (m_wedges == nullptr)
        return;
    const bool restricted = view_kind != kViewMultiPerspective;
    const bool ends = view_kind == kViewEndSupportDesigner || view_kind == kViewEndWedges;
    // Other views pass -1, so chosen_slot has no effect on their reports.
    const int end_slot = view_kind == kViewEndSupportDesigner ? chosen_slot : -1;
    m_wedges->WriteWedgeReport(report, restricted, ends, end_slot);
}

const CShotcreteProperty* CTeskraDoc::GetShotcreteLayerProperty(int layer) const
{
    // With three layers the valid numbers are 0 to 2; -1 and 3 both give null.
    if (m_shotcrete_layers == nullptr || layer < 0 || layer >= m_shotcrete_layers->GetLayerCount())
        return nullptr;
    return m_content.shotcrete_properties.GetProperty(m_shotcrete_layers->GetLayerProperty(layer));
}
