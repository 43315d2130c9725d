/*
 * Lets the user choose which view a window shows, either by switching the active window or by
 * opening another one for the same model. In both cases the wanted kind is first left in the
 * document, and then the frame is told to switch or the opener is called; neither call is given
 * the kind itself. One table of views feeds the commands, the menus and the handlers. The
 * optimization views take an extra step, since they need the results of an orientation scan.
 */
#include "app/view_selection.h"

#include <utility>

#include <QMdiArea>
#include <QMetaObject>

#include "app/app_commands.h"
#include "app/app_document_host.h"
#include "app/main_frame.h"
#include "app/universal_frame.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"
#include "widgets/dialog_items.h"
#include "widgets/master_view.h"

namespace {

bool IsOptimizationKind(int kind) { return kind == kViewOptimizationContours || kind == kViewOptimizationChart; }

// A row here yields a command, an item in Select View, one in the new-window menu and a pair of
// handlers, so the same order shows in both menus.
struct ViewCommand {
  int id;
  int kind;
  const char* text;
  const char* status_text;
};

// The Select View items in menu order, each with the kind it shows.
constexpr ViewCommand kSelectViewCommands[] = {
    {kIdViewStereonet, kViewStereonet, "Stereonet", "Show the stereonet of the joint planes"},
    {kIdViewInfoViewer, kViewInfoViewer, "Info Viewer", "Show the report of the model and its results"},
    {kIdViewOpeningSection, kViewOpeningSection, "Opening Section ", "Draw and edit the opening section"},
    {kIdViewPerimeterSupport, kViewPerimeterDesigner, "Perimeter Support", "Design the support of the perimeter"},
    {kIdViewEndSupport, kViewEndSupportDesigner, "End Support", "Design the support of the tunnel ends"},
    {kIdViewMultiPerspective, kViewMultiPerspective, "Multi Perspective", "8 Views - One wedge in each view"},
    {kIdViewEndWedges, kViewEndWedges, "End Wedges", "2 Views - End wedges"},
    {kIdView3DWedgeView, kView3DWedges, "3D Wedge View", "4 Views - All wedges in each view"},
    {kIdViewFrontPerspective, kViewFrontPerspective, "Front, Perspective", "2 Views - All wedges in each view"},
};

// The view toolbar, 0 for a separator.
constexpr int kViewToolbar[] = {kIdViewOpeningSection, kIdViewStereonet, kIdViewInfoViewer, kIdView3DWedgeView,
                                kIdViewMultiPerspective, kIdViewEndWedges, kIdViewPerimeterSupport, kIdViewEndSupport,
                                kIdViewTunnelAxisPlot, 0, kIdWindowTileVertically, kIdWindowNew};

void AddCommands(CCommandTable& commands) {
  for (const ViewCommand& command : kSelectViewCommands) {
    // The menu text is kept as written, while the second text is trimmed: "Opening Section " loses
    // its last blank there.
    commands.Add({command.id, command.text, {}, command.status_text, QString(command.text).trimmed(), {}});
  }
  commands.Add({kIdViewTunnelAxisPlot, "Tunnel Axis Plot", {},
                "Plot of tunnel orientation with respect to any variable", "Tunnel Axis Plot", {}});
  commands.Add({kIdViewTunnelAxisContours, "Tunnel Axis Contours", {},
                "Contour plot of tunnel orientation with respect to any variable", "Tunnel Axis Contours", {}});
  commands.Add({kIdViewTunnelAxisHistogram, "Tunnel Axis Histogram", {},
                "3D histogram of tunnel orientation with respect to any variable", "Tunnel Axis Histogram", {}});
  commands.Add({kIdWindowNew, "&New Window", {}, "Open another window for the active model", "New Window", {}});
}

// The top-level "&View" and "&Window" are the application's (RegisterAppCommands).
void AddMenus(CMenuTable& menus) {
  const std::string select = "6003/&View/Sele&ct View";
  menus.AddPopup("6003/&View", select, "Sele&ct View");
  for (const ViewCommand& command : kSelectViewCommands) menus.AddCommand(select, command.id);
  menus.AddCommand(select, kIdViewTunnelAxisPlot);
  menus.AddCommand("6003/&Window", kIdWindowNew);
  // The toolbar is filled through the menu table too, under its name as the path. Since 0 marks a
  // separator, no command in the list may have that id.
  for (const int id : kViewToolbar) {
    if (id == 0) {
      menus.AddSeparator(CMainFrame::kToolbarNames[1]);
    } else {
      menus.AddCommand(CMainFrame::kToolbarNames[1], id);
    }
  }
  // Outside the editors, "&Support" and "&Opening" lead to them.
  menus.AddCommand(kSwitchSupportMenu, kIdViewPerimeterSupport, "Switch to &Perimeter Support Designer");
  menus.AddCommand(kSwitchSupportMenu, kIdViewEndSupport, "Switch to &End Support Designer");
  menus.AddCommand(kSwitchOpeningMenu, kIdViewOpeningSection, "&Switch to Opening Section View");
  menus.AddCommand(kNewWindowMenu, kIdWindowNew);
  for (const ViewCommand& command : kSelectViewCommands) menus.AddCommand(kNewWindowMenu, command.id);
  menus.AddCommand(kNewWindowMenu, kIdViewTunnelAxisPlot);
}

}  // namespace

CViewSelection::CViewSelection(CAppDocumentHost& host, FrameOpener open_frame)
    : m_host(host), m_open_frame(std::move(open_frame)) {}

CUniversalFrame* CViewSelection::GetActiveUniversalFrame() const {
  if (m_main_frame == nullptr) return nullptr;
  // currentSubWindow still names a window while the application itself is inactive, which
  // activeSubWindow does not. The cast gives null for no window and for a window of another class,
  // so callers test one pointer for both.
  return dynamic_cast<CUniversalFrame*>(m_main_frame->GetMdiArea()->currentSubWindow());
}

// Every window holds the views of the kind it shows, so one window in all
// with a view is the same as every view in one window.
bool CViewSelection::AllViewsInOneFrame() const {
  // Counted over all documents: two models with one window each make 2, and the answer is false.
  std::size_t frames = 0;
  bool any_view = false;
  for (CTeskraDoc* document : m_host.GetDocuments()) {
    frames += m_host.GetFrames(*document).size();
    any_view = any_view || !m_host.GetViews(*document).empty();
  }
  return frames == 1 && any_view;
}

// Ends a command still running in the active view before its window changes or another one opens.
// A view of a different model is left alone. The main frame has to be set by now; ShowView returns
// early when it is not.
void CViewSelection::CancelActiveCommand(const CTeskraDoc& document) {
  CMasterView* view = m_main_frame->GetActiveMasterView();
  if (view != nullptr && view->GetDocument() == &document) m_main_frame->CancelViewCommand(view);
}

void CViewSelection::ShowView(CTeskraDoc& document, int kind, bool new_window) {
  if (m_main_frame == nullptr) return;
  if (new_window || m_main_frame->IsNewWindowDropDownActive()) {
    OpenNewWindow(document, kind);
    return;
  }
  CUniversalFrame* frame = GetActiveUniversalFrame();
  if (frame == nullptr) return;
  // Adjusted before the comparison, so that the test is made against the kind the frame will
  // really show. When it shows that kind already, a running command is not cancelled and nothing
  // is redrawn.
  kind = frame->AdjustRequestedKind(kind);
  if (frame->GetViewKind() == kind) return;
  CancelActiveCommand(document);
  // Has to precede SwitchToKind, which receives no kind and relies on the document for it.
  document.SetViewKindToCreate(kind);
  frame->SwitchToKind();
  document.RedrawOpenGLViews();
}

void CViewSelection::OpenNewWindow(CTeskraDoc& document, int kind) {
  CancelActiveCommand(document);
  document.SetViewKindToCreate(kind);
  // Posted, so that the windows are tiled once the new one is there.
  if (AllViewsInOneFrame()) {
    QMetaObject::invokeMethod(
        m_main_frame, [main = m_main_frame] { main->RouteCommand(kIdWindowTileVertically); }, Qt::QueuedConnection);
  }
  m_open_frame(document);
}

void CViewSelection::OnWindowNew(CTeskraDoc& document) {
  // The new window repeats the kind of the active one. Passing true skips the switching branch,
  // which would find the kind already shown and do nothing.
  if (CUniversalFrame* frame = GetActiveUniversalFrame()) ShowView(document, frame->GetViewKind(), true);
}

void CViewSelection::OnViewTunnelAxisPlot(CTeskraDoc& document, int kind, bool new_window) {
  // The scan runs when the document holds no optimization data yet. If it returns false, no view
  // is switched or opened.
  if (document.GetOptimizationData() != nullptr || document.RunOrientationScan()) ShowView(document, kind, new_window);
}

void CViewSelection::OnUpdateViewKind(CTeskraDoc& document, CCmdUi& ui, int kind) const {
  // Enabling depends on the document, the check mark on the active window; an item can therefore
  // be checked and greyed at once.
  ui.Enable(document.CanShowView(kind));
  const CUniversalFrame* frame = GetActiveUniversalFrame();
  ui.SetCheck(frame != nullptr && frame->GetViewKind() == kind ? 1 : 0);
}

void CViewSelection::OnUpdateViewTunnelAxisPlot(CTeskraDoc& document, CCmdUi& ui) const {
  // One item stands for both optimization kinds: either being available enables it, and either
  // being shown checks it.
  ui.Enable(document.CanShowView(kViewOptimizationContours) || document.CanShowView(kViewOptimizationChart));
  const CUniversalFrame* frame = GetActiveUniversalFrame();
  ui.SetCheck(frame != nullptr && IsOptimizationKind(frame->GetViewKind()) ? 1 : 0);
}

// Call this once the registry exists and keep the selection alive as long as its commands, since
// the handlers hold it by reference. The kind is copied into each handler, and the Shift key is
// read when the command runs, not when it is registered.
void RegisterViewSelectionCommands(CAppRegistry& registry, CViewSelection& selection) {
  AddCommands(registry.Commands());
  AddMenus(registry.Menus());
  CDocumentCommandMap& commands = registry.DocumentCommands();
  for (const ViewCommand& command : kSelectViewCommands) {
    const int kind = command.kind;
    commands
        .On(command.id,
            [&selection, kind](CTeskraDoc& document) { selection.ShowView(document, kind, IsShiftKeyDown()); })
        .OnUpdate(command.id, [&selection, kind](CTeskraDoc& document, CCmdUi& ui) {
          selection.OnUpdateViewKind(document, ui, kind);
        });
  }
  // Kept apart from the table above because these two go through the scan first. AddMenus gives
  // them no item; their check marks follow the exact kind, unlike that of the plot command.
  for (const auto& [id, kind] : {std::pair{kIdViewTunnelAxisContours, kViewOptimizationContours},
                                 std::pair{kIdViewTunnelAxisHistogram, kViewOptimizationChart}}) {
    commands
        .On(id,
            [&selection, kind](CTeskraDoc& document) {
              selection.OnViewTunnelAxisPlot(document, kind, IsShiftKeyDown());
            })
        .OnUpdate(id, [&selection, kind](CTeskraDoc& document, CCmdUi& ui) {
          selection.OnUpdateViewKind(document, ui, kind);
        });
  }
  commands
      .On(kIdViewTunnelAxisPlot,
          [&selection](CTeskraDoc& document) {
            selection.OnViewTunnelAxisPlot(document, kViewOptimizationChart, IsShiftKeyDown());
            // Runs whether or not the scan succeeded, so the views and the side bar are brought up
            // to date in both cases.
            document.UpdateAllViewsAndSideBar();
          })
      .OnUpdate(kIdViewTunnelAxisPlot, [&selection](CTeskraDoc& document, CCmdUi& ui) {
        selection.OnUpdateViewTunnelAxisPlot(document, ui);
      })
      .On(kIdWindowNew, [&selection](CTeskraDoc& document) { selection.OnWindowNew(document); });
}
