#pragma once

#include <string>

#include "drawing/dxf/dxf_read_settings.h"
#include "foundation/geometry/point2d.h"
#include "widgets/chart_copy_format.h"

class CMasterView;
class CTeskraDoc;
class QWidget;

// What views, frames and dialogs ask of the main window. Declared here so
// the libraries below the application can reach it; the application's main
// frame implements it.
class IMainFrame {
 public:
  virtual ~IMainFrame() = default;

  virtual QWidget* GetWindow() = 0;

  // -- Views
  // Puts the "&Support" and "&Opening" menus of a view kind in the menu bar.
  virtual void SwapViewMenus(int view_kind) = 0;
  // A view gained or lost the activation: the editable entities and the side
  // bar follow it.
  virtual void OnViewActivated(CMasterView* view, bool activate) = 0;
  // Ends the interactive command of one view (the view that loses the focus
  // to another kind of view, or the active view before a switch): the view
  // cancels its command, its document its modes, and the prompt line gets
  // the focus. Nothing for null or a view without a document.
  virtual void CancelViewCommand(CMasterView* view) = 0;
  // Ends the interactive command of the active view and resets the modes.
  virtual void EndInteractiveCommand() = 0;
  // The kind a new document's first window shows ("InitialView").
  virtual int GetInitialViewKind() const = 0;
  // The data-tip mode new documents start with ("Initial Setting for Data
  // Tips"): 116 none, 117 minimum, 118 maximum.
  virtual int GetInitialDataTipMode() const { return 116; }
  // The arc chords and the tolerance of the DXF section import
  // ("DxfArcDisc", "DxfEpsilon").
  virtual CDxfReadSettings GetDxfReadSettings() const { return {}; }

  // -- Status bar and prompt line
  // The cursor position with its display code (101-103, 113, 115, 116); an
  // unset point (DBL_MAX) clears the pane.
  virtual void SetStatusCoordinates(int code, const CPoint2D& point) = 0;
  // The prompt of the current interactive command.
  virtual void SetPrompt(const std::string& text) = 0;
  virtual void FocusPrompt() = 0;
  // The text typed on the prompt line (without blanks at its ends when
  // `trim` is set), as a view reads it when it handles Done.
  virtual std::string GetPromptText(bool trim) const = 0;
  // Puts a text into the prompt line, selected.
  virtual void SetPromptText(const std::string& text) = 0;
  // A view that handles Done and leaves a follow-up text in the prompt line
  // asks for it to stay.
  virtual void KeepPromptText() = 0;

  // -- Side bar, roll-ups and modeless dialogs
  virtual void RefreshSideBar(CTeskraDoc* document) = 0;
  // Only the side bar's wedge information follows the document: the
  // orientation boxes keep what is being typed and its pending apply.
  virtual void RefreshSideBarWedgeInformation(CTeskraDoc* document) = 0;
  // The Input Data roll-up was shown or hidden: the side bar's orientation
  // inputs are read-only while it shows.
  virtual void SetInputDataRollupShown(bool shown) = 0;
  virtual void CloseRollups() = 0;
  virtual void UpdateModelessDialogs(CTeskraDoc& document) = 0;
  // A view leaves its window for good (the window drops its kind or closes):
  // no roll-up may go on working on it.
  virtual void ForgetView(const CMasterView& /*view*/) {}
  // The Animation roll-up is open and shown: it drives the panes' rotation.
  virtual bool IsAnimationRollupShown() const { return false; }
  // The document took new display options: an open Input Data roll-up on
  // it refreshes its copy.
  virtual void OnDisplayOptionsChanged(CTeskraDoc& /*document*/) {}
  // The only open document is closing: the roll-ups close and the
  // coordinate pane is cleared.
  virtual void OnLastDocumentClosing() = 0;
  // The once-per-run warnings of the inclined tunnel, for all documents.
  virtual bool& ElevationWaterWarned() = 0;
  virtual bool& GravityStressWarned() = 0;

  // -- Help and commands
  virtual void WinHelp(int help_id) = 0;
  // Runs a command as its menu item would (context menus, the side bar);
  // false when nobody handles it or it is disabled.
  virtual bool RouteCommand(int id) = 0;
  // Whether a command would run now: someone answers it and it is enabled.
  virtual bool IsCommandEnabled(int /*id*/) { return false; }
  // The chart copy format the user chose in Preferences (chart_copy_format.h).
  virtual int GetChartCopyFormat() const { return kChartCopyEnhancedMetafile; }
};
