#pragma once

#include <functional>

class CAppDocumentHost;
class CAppRegistry;
class CCmdUi;
class CMainFrame;
class CTeskraDoc;
class CUniversalFrame;

// The view commands of the View menu, the toolbars and the side bar.
inline constexpr int kIdViewStereonet = 44024;
inline constexpr int kIdViewInfoViewer = 44025;
inline constexpr int kIdViewOpeningSection = 44026;
inline constexpr int kIdViewPerimeterSupport = 44104;
inline constexpr int kIdViewEndSupport = 44167;
inline constexpr int kIdViewMultiPerspective = 44123;
inline constexpr int kIdViewEndWedges = 44122;
inline constexpr int kIdView3DWedgeView = 44022;
inline constexpr int kIdViewFrontPerspective = 44133;
inline constexpr int kIdViewTunnelAxisContours = 44101;
inline constexpr int kIdViewTunnelAxisHistogram = 44145;
inline constexpr int kIdViewTunnelAxisPlot = 44245;

// The View menu's Select View commands, New Window and the tunnel-axis
// plots: which kinds a document allows, switching the active window to a
// kind in place, and opening a second window on a kind (with Shift, or from
// the New Window drop-down). The frames make and park the views; this only
// says which kind is wanted and when.
class CViewSelection {
 public:
  // Opens one more window on the document's view kind to create; false
  // when none could be made.
  using FrameOpener = std::function<bool(CTeskraDoc& document)>;

  CViewSelection(CAppDocumentHost& host, FrameOpener open_frame);

  // The main window, once it exists; without it every request does nothing.
  void SetMainFrame(CMainFrame* main_frame) { m_main_frame = main_frame; }

  // Shows the kind in the active window, or in a new one when asked or when
  // chosen from the New Window drop-down.
  void ShowView(CTeskraDoc& document, int kind, bool new_window);
  // A new window on the active window's kind.
  void OnWindowNew(CTeskraDoc& document);
  // The orientation plots run the scan first when there are no results; a
  // cancelled scan shows nothing.
  void OnViewTunnelAxisPlot(CTeskraDoc& document, int kind, bool new_window);

  // Enabled when the document allows the kind, checked when the active
  // window shows it.
  void OnUpdateViewKind(CTeskraDoc& document, CCmdUi& ui, int kind) const;
  // Either orientation plot.
  void OnUpdateViewTunnelAxisPlot(CTeskraDoc& document, CCmdUi& ui) const;

  // The MDI area's active window when it is a document window; null otherwise.
  CUniversalFrame* GetActiveUniversalFrame() const;
  // At least one view, and every view of every document in one window.
  bool AllViewsInOneFrame() const;

 private:
  void OpenNewWindow(CTeskraDoc& document, int kind);
  void CancelActiveCommand(const CTeskraDoc& document);

  CAppDocumentHost& m_host;
  FrameOpener m_open_frame;
  CMainFrame* m_main_frame = nullptr;
};

// The commands, their menu items (View > Select View, Window > New Window),
// the view toolbar's buttons and the New Window drop-down, all handled by
// the document of the active view through `selection`.
void RegisterViewSelectionCommands(CAppRegistry& registry, CViewSelection& selection);
