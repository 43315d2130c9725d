#include "tests/view3d/shown_layout.h"

#include "model/spot_bolts_entity.h"
#include "view3d/pane_commands.h"
#include "view3d/view3d_registration.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <functional>

namespace {

// The square example's layouts with the program's commands and menus; a
// triggered menu item runs in the pane that opened the menu, as the router
// sends it to the active view.
class PaneContextMenu : public ShownLayoutTest {
protected:
    void SetUp() override
    {
        ShownLayoutTest::SetUp();
        RegisterView3D(registry);
        registry.Commands().SetDispatcher([this](int id) {
            if (active != nullptr)
                active->OnCommand(id);
        });
    }

    template <typename Layout>
    Layout& ShowWithMenus()
    {
        Layout& layout = Show<Layout>();
        layout.SetMenus(&registry);
        return layout;
    }

    // Right-clicks the pane at the point; while its menu is open, the idle
    // update runs over the menu's items, their texts are read and `choose`
    // picks the one to trigger (none: the menu is dismissed).
    QStringList RightClick(COpenGLView& pane, const QPoint& point,
                           const std::function<QString(const QStringList&)>& choose)
    {
        active = &pane;
        QStringList texts;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || action->menu() != nullptr)
                    continue;
                CCmdUi ui(action->data().toInt(), action);
                pane.OnUpdateCommand(ui);
                texts << action->text();
            }
            const QString wanted = choose(texts);
            for (QAction* action : menu->actions())
                if (!wanted.isEmpty() && action->text() == wanted)
                    chosen = action;
            menu->close();
            if (chosen != nullptr)
                chosen->trigger();
        });
        QTest::mousePress(&pane, Qt::RightButton, Qt::NoModifier, point);
        return texts;
    }

    CAppRegistry registry;
    COpenGLView* active = nullptr;
};

// With the tunnel's polygons off, a right click on the roof wedge in the
// front pane of "4 Views" opens the "Wedge" popup, whose first item names
// the wedge with its colour box (Scale Wedges names it too); choosing it
// shows that wedge alone (selection 7). A click beside the tunnel opens
// "Default", whose Tunnel Polygons item is unchecked and turns them on again.
TEST_F(PaneContextMenu, RightClickOnTheRoofWedgeHidesTheOthers)
{
    auto& layout = ShowWithMenus<COpenGLSplitterWndPerimeter>();
    CEnt_Wedges& wedges = *document->GetWedges();
    document->GetDisplayOptions().m_opengl_tunnel = 0;
    COpenGLView& front = *layout.GetPane(1, 0);
    Keep(front.grabFramebuffer(), "context_menu_front_pane");
    const std::optional<QPoint> roof = PixelOf(front, BodyCentre(*wedges.GetWedge(kRoofWedge)));
    ASSERT_TRUE(roof.has_value());
    const QPoint at = *roof / front.devicePixelRatioF();
    EXPECT_EQ(front.ChooseContextPopup(at), "Wedge");
    front.ClearContextPick();

    const QString label = QString::fromStdString(wedges.GetWedgeListLabel(kRoofWedge));
    const QStringList texts = RightClick(front, at, [&](const QStringList&) { return label; });
    EXPECT_EQ(texts.value(0), label);
    EXPECT_TRUE(texts.contains("All Wedges"));
    EXPECT_TRUE(texts.contains("Scale Wedge: " + label)) << "names the wedge it would scale";
    EXPECT_EQ(wedges.GetWedgeSelection(), kRoofWedge);
    EXPECT_EQ(wedges.GetPickedWedge(), -1) << "the pick ends with the menu";
    const std::optional<COLORREF> swatch = CCmdUi(kCommandHideOtherWedges,
                                                  registry.Commands().GetAction(kCommandHideOtherWedges))
                                               .GetSwatch();
    EXPECT_EQ(swatch, document->GetDisplayOptions().GetWedgeColour(kRoofWedge));

    EXPECT_EQ(front.ChooseContextPopup(QPoint(3, 3)), "Default");
    const QStringList defaults = RightClick(front, QPoint(3, 3), [](const QStringList&) { return "Tunnel Polygons"; });
    EXPECT_TRUE(defaults.contains("Reset Rotation"));
    EXPECT_EQ(document->GetDisplayOptions().m_opengl_tunnel, 1);
}

// Table of what the right click opens by the document's mode and the layout.
TEST_F(PaneContextMenu, PopupFollowsModeAndLayout)
{
    auto& eight = ShowWithMenus<COpenGLSplitterWndAll>();
    document->GetDisplayOptions().m_opengl_tunnel = 0;
    CEnt_Wedges& wedges = *document->GetWedges();
    COpenGLView* roof_pane = nullptr;
    for (CMasterView* pane : eight.GetPanes()) {
        auto* view = static_cast<COpenGLView*>(pane);
        if (!view->GetRenderer().IsPaneEmpty() && view->grabFramebuffer().width() > 0) {
            const CWedgePaneScope scope(wedges, view->GetRenderer().GetOverlayPane().wedge, false, kViewMultiPerspective);
            int slot = -1;
            if (wedges.GetSingleShownWedge(slot) != nullptr && slot == kRoofWedge)
                roof_pane = view;
        }
    }
    ASSERT_NE(roof_pane, nullptr);
    const std::optional<QPoint> roof = PixelOf(*roof_pane, BodyCentre(*wedges.GetWedge(kRoofWedge)));
    ASSERT_TRUE(roof.has_value());
    const QPoint at = *roof / roof_pane->devicePixelRatioF();

    struct Case {
        int mode;
        const char* popup;
    };
    for (const Case& c : {Case{0, "MultiWedge"}, Case{31, "Measure"}, Case{32, "OpenGLPan"}, Case{34, "OpenGLPan"},
                          Case{30, "PickSegments"}}) {
        document->SetEditMode(c.mode);
        EXPECT_EQ(roof_pane->ChooseContextPopup(at), c.popup) << c.mode;
        roof_pane->ClearContextPick();
    }
}

// A right click on a spot bolt opens "BoltsResults" with that spot bolt
// alone selected while the menu is open: its Bolt Properties item shows the
// property's colour and reaches the main menu's command once someone
// answers that, and "Move Spot Bolts" enters the mode. The bolt is deselected
// when the menu closes.
TEST_F(PaneContextMenu, RightClickOnASpotBoltSelectsItForItsMenu)
{
    CSpotBolt spot;
    spot.SetExcavationPoint(0.0, 6.0, 0.0, false);
    spot.SetRockPoint(0.0, 9.0, 0.0);
    document->GetSpotBolts()->SetSpotBolts({spot, spot});
    document->GetSpotBolts()->GetSpotBolt(1)->SetExcavationPoint(3.0, 3.0, 0.0, false);
    document->GetSpotBolts()->GetSpotBolt(1)->SetRockPoint(6.0, 3.0, 0.0);
    // Selected in a support designer before the right click.
    document->GetSpotBolts()->GetSpotBolt(1)->SetSelected(true);
    document->GetDisplayOptions().m_opengl_tunnel = 0;
    document->GetDisplayOptions().m_show_wedges = 0;
    document->Compute();
    auto& layout = ShowWithMenus<COpenGLSplitterWndPerimeter>();
    COpenGLView& front = *layout.GetPane(1, 0);
    front.grabFramebuffer();
    const std::optional<QPoint> middle = PixelOf(front, CPoint3D(0.0, 7.5, 0.0));
    ASSERT_TRUE(middle.has_value());
    const QPoint at = *middle / front.devicePixelRatioF();
    Keep(front.grabFramebuffer(), "spot_bolts_front_pane");
    EXPECT_EQ(front.ChooseContextPopup(at), "BoltsResults");
    front.ClearContextPick();

    main_frame.enabled_commands = {kCommandBoltPropertiesDialog};
    bool selected_while_open = false;
    std::optional<COLORREF> swatch;
    bool properties_enabled = false;
    const QStringList texts = RightClick(front, at, [&](const QStringList&) {
        selected_while_open = document->GetSpotBolts()->IsSpotBoltSelected(0) &&
                              !document->GetSpotBolts()->IsSpotBoltSelected(1);
        QAction* properties = registry.Commands().GetAction(kCommandBoltProperties);
        swatch = CCmdUi(kCommandBoltProperties, properties).GetSwatch();
        properties_enabled = properties->isEnabled();
        return QString("Move Spot Bolts");
    });
    EXPECT_TRUE(selected_while_open);
    EXPECT_TRUE(texts.contains("Bolt Properties..."));
    EXPECT_EQ(swatch, document->GetWedges()->GetBoltPropertyColour(0));
    EXPECT_TRUE(properties_enabled);
    EXPECT_EQ(document->GetEditMode(), 34);
    EXPECT_EQ(document->GetSpotBolts()->CountSelected(), 0) << "deselected when the menu closed";
}

}  // namespace
