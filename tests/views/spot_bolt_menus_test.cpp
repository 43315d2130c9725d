// The spot bolt commands in the menu bar of the program's real main window:
// the opening section view draws no spot bolts, so its "&Opening" menu does
// not offer to pick one; the perimeter designer, which draws them, keeps
// "E&dit Spot Bolt" and "Delete Sp&ot Bolt" in its "&Support" menu.

#include "model/spot_bolts_entity.h"
#include "model/view_kinds.h"
#include "tests/qt_support/menu_path.h"
#include "tests/views/main_frame_fixture.h"
#include "views/section_command_ids.h"
#include "widgets/master_view.h"

namespace {

// The texts of the popup under the menu bar's title, as the user opens it.
QStringList MenuTexts(CMainFrame& main, const char* title)
{
    QStringList texts;
    QAction* top = MenuPathAction(*main.menuBar(), {title});
    if (top == nullptr || top->menu() == nullptr)
        return texts;
    for (QAction* item : top->menu()->actions()) {
        if (!item->isSeparator())
            texts.push_back(item->text());
    }
    return texts;
}

class SpotBoltMenus : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
        // A spot bolt on the right wall of the square tunnel.
        CSpotBolt bolt;
        bolt.SetExcavationPoint(2.5, 1.5, 0.0, false);
        bolt.SetRockPoint(4.5, 1.5, 0.0);
        bolt.SetBoltLength(2.0, false);
        document->GetSpotBolts()->SetSpotBolts({bolt});
        document->Compute();
    }
};

TEST_F(SpotBoltMenus, OnlyTheViewsThatDrawSpotBoltsOfferToPickThem)
{
    const struct {
        int kind;
        const char* menu;
        bool offered;
    } rows[] = {{kViewOpeningSection, CMainFrame::kOpeningTitle, false},
                {kViewPerimeterDesigner, CMainFrame::kSupportTitle, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        document->SetViewKindToCreate(row.kind);
        CMasterView* view = ShowDocument(false);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->GetViewKind(), row.kind);
        const QStringList texts = MenuTexts(*main, row.menu);
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.contains("E&dit Spot Bolt"), row.offered) << texts.join(", ").toStdString();
        EXPECT_EQ(texts.contains("Delete Sp&ot Bolt"), row.offered);
        // Nor does a typed or routed command enter a pick that finds nothing.
        EXPECT_EQ(main->GetRouter().IsCommandEnabled(kIdEditSpotBolt), row.offered);
        EXPECT_EQ(main->GetRouter().IsCommandEnabled(kIdDeleteSpotBolt), row.offered);
    }
}

}  // namespace
