/*
 * Checks what the document puts into the wedge combo box and into the wedge reports of single
 * views. The combo tests hand FillWedgeCombo a list that only records, then compare its items,
 * separator, icons and selection with the document's own labels and colours. The report test
 * renders WriteWedgeReportForView to text and searches it for wedge labels. Slots run from 0 to 9,
 * with the near and far end wedges in 8 and 9, while the "not formed" texts number them from 1.
 */
#include <string>
#include <vector>

#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "document/wedge_combo_box.h"
#include "document/wedge_selection.h"
#include "foundation/report/report.h"
#include "tests/document/document_fixture.h"

namespace {

struct ComboItem {
    std::string text;
    int data = 0;
    bool enabled = false;
};

// Keeps what the document put into the list.
class RecordingWedgeCombo : public IWedgeComboBox {
public:
    // ResetContent leaves the images alone, so the record is the same whether they are set before
    // or after the list is cleared.
    void SetImages(const std::vector<COLORREF>& colours, const std::vector<int>& icon_ids) override
    {
        swatches = colours;
        icons = icon_ids;
    }
    void ResetContent() override
    {
        items.clear();
        // -1 means no separator, as no item has that index.
        separator_under = -1;
        selected = -1;
    }
    void AddItem(const std::string& text, int data, bool enabled) override { items.push_back({text, data, enabled}); }
    // Keeps the index of the item above the line: after ten slot items it is 10 - 1 = 9.
    void AddSeparatorUnderLastItem() override { separator_under = static_cast<int>(items.size()) - 1; }
    int GetSelectedData() const override { return selected; }
    // Stores the code without looking for an item that carries it, so a test of the selection
    // shows only what the document asked for.
    void SelectData(int data) override { selected = data; }

    std::vector<COLORREF> swatches;
    std::vector<int> icons;
    std::vector<ComboItem> items;
    int separator_under = -1;
    int selected = -1;
};

class DocumentWedgeLists : public DocumentTest
{
protected:
    std::string ReportForView(CTeskraDoc& document, int view_kind, int chosen_slot)
    {
        // The report takes pointers to the document's units and decimal places, so the document
        // has to outlive it; here the report ends with the call.
        CReport report(&document.GetContent().project_settings.GetUnitSystem(),
                       &document.GetDisplayOptions().m_decimal_places);
        document.WriteWedgeReportForView(report, view_kind, chosen_slot);
        return report.FormatAsText();
    }
    // A plain substring search: a label contained in a longer one would count as found too.
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

} // namespace

// Before anything is computed every slot reads "<n>  not formed" and cannot
// be chosen; the group items follow the separator and the code is selected.
TEST_F(DocumentWedgeLists, ComboBeforeTheFirstComputationListsNoWedge)
{
    CTeskraDoc document(host);
    RecordingWedgeCombo combo;
    document.FillWedgeCombo(&combo, kWedgeSelectionPerimeter, true);

    // Ten slots plus the three group items.
    ASSERT_EQ(combo.items.size(), 13u);
    for (int slot = 0; slot < 10; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(combo.items[slot].text, std::to_string(slot + 1) + "  not formed");
        EXPECT_EQ(combo.items[slot].data, slot);
        EXPECT_FALSE(combo.items[slot].enabled);
    }
    EXPECT_EQ(combo.separator_under, 9);
    EXPECT_EQ(combo.items[10].data, kWedgeSelectionAll);
    EXPECT_EQ(combo.items[10].text, "All Wedges");
    EXPECT_EQ(combo.items[11].data, kWedgeSelectionPerimeter);
    EXPECT_EQ(combo.items[12].data, kWedgeSelectionEnds);
    EXPECT_EQ(combo.selected, kWedgeSelectionPerimeter);
    EXPECT_EQ(combo.swatches.size(), 10u);
    EXPECT_EQ(combo.swatches[3], document.GetDisplayOptions().GetWedgeColour(3));
    // One icon for each group item; with the groups left out only 16791 remains.
    EXPECT_EQ(combo.icons, (std::vector<int>{16791, 16792, 16794}));
}

// After a computation the slots carry the scene's list labels and only the
// formed wedges can be chosen; without groups "All Wedges" ends the list.
TEST_F(DocumentWedgeLists, ComboAfterComputingEnablesTheFormedWedges)
{
    CTeskraDoc document(host);
    ASSERT_TRUE(document.OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
    document.Compute(true);
    const CEnt_Wedges& wedges = *document.GetWedges();
    RecordingWedgeCombo combo;
    document.FillWedgeCombo(&combo, 8, false);

    // Ten slots plus "All Wedges".
    ASSERT_EQ(combo.items.size(), 11u);
    int formed = 0;
    for (int slot = 0; slot < 10; ++slot) {
        SCOPED_TRACE(slot);
        // A slot may have no wedge object at all, which counts as not formed.
        const bool is_formed = wedges.GetWedge(slot) != nullptr && wedges.GetWedge(slot)->IsFormed();
        formed += is_formed ? 1 : 0;
        EXPECT_EQ(combo.items[slot].text, wedges.GetWedgeListLabel(slot));
        EXPECT_EQ(combo.items[slot].enabled, is_formed);
    }
    // Without a formed wedge the loop would pass with every item disabled and prove nothing about
    // enabling.
    EXPECT_GT(formed, 0);
    EXPECT_TRUE(combo.items[8].enabled) << "the horseshoe's near-end wedge forms";
    EXPECT_EQ(combo.items.back().data, kWedgeSelectionAll);
    EXPECT_EQ(combo.selected, 8);
    EXPECT_EQ(combo.icons, (std::vector<int>{16791}));

    document.FillWedgeCombo(nullptr, 8, false);  // no list: nothing to do, no crash
}

// Multi Perspective prints every formed wedge, the end-wedge view the end
// wedges only, the end support designer the end wedge chosen in the side bar.
TEST_F(DocumentWedgeLists, PrintedViewsCarryTheirOwnWedges)
{
    CTeskraDoc document(host);
    ASSERT_TRUE(document.OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
    document.Compute(true);
    const CEnt_Wedges& wedges = *document.GetWedges();
    const std::string floor = wedges.GetWedgeNameLabel(0);
    const std::string near_end = wedges.GetWedgeNameLabel(8);
    const std::string far_end = wedges.GetWedgeNameLabel(9);

    const std::string all = ReportForView(document, 118, -1);
    EXPECT_TRUE(Has(all, floor) && Has(all, near_end) && Has(all, far_end)) << all;

    const std::string ends = ReportForView(document, 119, -1);
    EXPECT_FALSE(Has(ends, floor)) << ends;
    EXPECT_TRUE(Has(ends, near_end) && Has(ends, far_end)) << ends;

    // Slot 9 is the far end, so a missing near-end label shows that the choice narrows the report
    // to one end wedge.
    const std::string chosen = ReportForView(document, 117, 9);
    EXPECT_FALSE(Has(chosen, near_end)) << chosen;
    EXPECT_TRUE(Has(chosen, far_end)) << chosen;
}
