#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>

#include <QIcon>
#include <QList>
#include <QTimer>
#include <QWidget>

#include "document/direct_edit.h"
#include "platform/colour_ref.h"
#include "widgets/control_group_helper.h"
#include "widgets/edit_undo_keys.h"

class CCJFlatComboBox;
class CFlatButton;
class CFlatComboBoxEx;
class CMainFrame;
class CMasterView;
class CNumericSpinCtrl;
class CRichTextCtrl;
class CSelfCentringTrackbar;
class CTeskraDoc;
class IOrientationPlotView;
class QFocusEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
struct CSideBarButton;
struct CSideBarOrientation;

// The side bar: the quickest way to change a model. The tunnel axis and the
// orientations of the joints selected as A, B and C are typed or stepped
// here; a second after the last keystroke (a fifth of one after a spin step),
// or at once when the box loses the focus or a command runs, the values go
// into the document, which computes once. Below them one
// panel suits the active view (its buttons send that view its commands), and
// the wedge information of the model is always in sight.
class CDockForm : public QWidget {
  Q_OBJECT

 public:
  // The eight inputs, in the order they are read and checked.
  enum Input { kTrend, kPlunge, kDip1, kDip2, kDip3, kDipDirection1, kDipDirection2, kDipDirection3, kInputCount };
  static constexpr int kTypingDelayMs = 1000;
  static constexpr int kSpinDelayMs = 200;
  // Where the wedge information box ends: this far from the form's right
  // and bottom edges.
  static constexpr int kBoxRightMargin = 10;
  static constexpr int kBoxBottomMargin = 14;
  // Controls the form shows one by one, by their control ids.
  static constexpr int kWedgeVisibilityList = 16430;
  static constexpr int kEndWedgeVisibilityList = 16053;
  static constexpr int kBoltVisibilityList = 16028;
  static constexpr int kEditVisibleWedges = 16531;
  static constexpr int kResetMovement = 16582;
  static constexpr int kResetRotation = 16584;
  static constexpr int kBubbleSizeList = 16025;
  static constexpr int kDataToPlotList = 16045;

  explicit CDockForm(CMainFrame& main_frame, QWidget* parent = nullptr);
  ~CDockForm() override;

  // Follows view activation: a view of another document becomes the form's
  // and the form refreshes; deactivating the stored document's view forgets both.
  void AttachView(CMasterView* view, CTeskraDoc* document, bool activate);
  // Shows the document's values and the panel of the active view's kind.
  void Refresh();
  // The wedge information and lists alone, for the active view's kind.
  void RefreshWedgeInformation();
  // The idle pass: the controls that need an open document, then the panel
  // buttons' command states.
  void OnIdleUpdate();
  // The inputs are read-only while the Input Data roll-up is shown.
  void ApplyReadOnlyState();
  // What was typed or stepped and still waits for the apply timer goes into
  // the model now (or, when it does not read, is dropped as the timer would
  // drop it): before any command runs, and as a box loses the focus.
  void ApplyPendingInput();
  // The wedge information text for a view of the kind, into the box when it changed.
  void UpdateWedgeInformation(int view_kind);
  // The end wedge chosen in "End Wedge Visibility:", -1 when none is.
  int GetEndWedgeSelection() const;
  // As wide as the widest panel, plus a margin.
  int GetPreferredWidth() const;
  // The box's own copy: the selection, or all of it when nothing is selected.
  void CopyWedgeInformation();
  // The box's context menu command: 57634 copies, 44250 lists the wedges not
  // shown in grey or leaves them out.
  void OnWedgeInformationCommand(int id);

  CTeskraDoc* GetDocument() const { return m_document; }
  CMasterView* GetActiveView() const { return m_view; }
  QLineEdit* GetInputEdit(Input input) const { return m_edits[input]; }
  CNumericSpinCtrl* GetInputSpin(Input input) const { return m_spins[input]; }
  QLabel* GetJointLabel(int row) const { return m_joint_labels[static_cast<std::size_t>(row)]; }
  QWidget* GetJointPanel() const { return m_joint_panel; }
  // The apply timer (the form's timer 29).
  const QTimer& GetApplyTimer() const { return m_apply_timer; }
  // A control of the panels or the wedge information by its control id;
  // null for an id the form does not have.
  QWidget* GetControl(int id) const;
  CFlatButton* GetPanelButton(int id) const;
  CRichTextCtrl* GetWedgeInformationBox() const { return m_box; }
  CSelfCentringTrackbar* GetTrackbar() const { return m_trackbar; }

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // -- Inputs (dock_form.cpp)
  QWidget* CreateAxisGroup();
  QWidget* CreateJointPanel(QWidget* parent);
  void AddInput(Input input, QWidget* parent);
  void OnInputEdited(Input input);
  void OnSpinStep(Input input);
  void NoteChange(Input input);
  void OnApplyTimer();
  // True when the apply changed the model.
  bool ApplyInputs(bool keep_scan, EDirectEdit edit);
  // The boxes' own undo history goes once their values are applied.
  void ForgetTyping();
  bool OnInputFocus(int input, const QFocusEvent& event);
  void EndDocumentEdit();
  bool UpdateInputsFromControls(CSideBarOrientation& orientation);
  void SetEditText(Input input, const QString& text);
  void LoadInputs();

  // -- Panels and their buttons (dock_form_panels.cpp)
  QWidget* CreatePanels();
  QGroupBox* AddFrame(QWidget* host, const char* caption, int index, int rows);
  void AddPanelButtons(QWidget* host, const std::map<int, QGroupBox*>& frames);
  // A label and a list across the frame's row, each with its control id.
  QLabel* AddListRow(QGroupBox* frame, int row, std::pair<int, const char*> label, std::pair<int, QWidget*> list,
                     int label_width);
  CFlatButton* MakeButton(const CSideBarButton& entry, QWidget* parent);
  void OnPanelButton(const CSideBarButton& entry);
  void UpdatePanelButtonStates();
  // The view a button speaks to when it is the active one, else null.
  CMasterView* TargetView(const CSideBarButton& entry) const;
  void ShowPanelOf(int view_kind);
  void EnableForViewKind(int view_kind);
  void ShowSingleControls(int view_kind);
  void ApplyDocumentPresence(bool present);

  // -- The orientation plots' quantity lists (dock_form_quantities.cpp)
  void ConnectQuantityLists();
  // Refills "Data to Plot:" and "Bubble Size:" from the study results, for
  // an orientation view.
  void FillDataLists(int view_kind);
  void OnDataToPlotChosen();
  void OnBubbleSizeChosen();
  // With both angles studied, a quantity shown by the other plot switches
  // the window to it; true when it did.
  bool SwitchPlotFor(int code);
  // The active view when it is an orientation plot, else null.
  IOrientationPlotView* ActiveOrientationPlot() const;
  // "Contour View" and "Chart View": the document shows that plot, which
  // then takes the quantity chosen.
  void OnPlotButton(int command);

  // -- Wedge information, visibility and movement (dock_form_wedges.cpp)
  void CreateWedgeViewPanel(QWidget* host, QGroupBox* frame);
  void CreateVisibilityRow(QGroupBox* frame, int row);
  QWidget* CreateWedgeInformation();
  void UpdateWedgeLists();
  void RebuildWedgeImages();
  bool WedgeListMatches() const;
  void FillWedgeList();
  void FillEndWedgeList();
  // The active end support designer shows the end wedge chosen.
  void OnEndWedgeVisibilityChosen();
  void FillBoltList();
  void OnBoltVisibilityChosen();
  void OnWedgeVisibilityChosen();
  void OnFilterList();
  void OnEditVisibleWedges();
  void OnResetMovement();
  void ShowWedgeInformationMenu(const QPoint& at);
  void SetBoxBackground(const QColor& colour);

  CMainFrame& m_main_frame;
  std::array<QLineEdit*, kInputCount> m_edits{};
  // Gives the edit boxes' undo and redo keys to Edit > Undo and Redo while
  // a box has no typing of its own to take back.
  CEditUndoKeyFilter* m_undo_keys = new CEditUndoKeyFilter(this);
  std::array<CNumericSpinCtrl*, kInputCount> m_spins{};
  std::array<QLabel*, 3> m_joint_labels{};
  QWidget* m_joint_panel = nullptr;
  QTimer m_apply_timer;
  // Whether every change since the last apply leaves the orientation scan valid.
  bool m_keep_scan = false;
  bool m_changed_since_apply = false;
  // The inputs changed since the last apply, one bit each.
  unsigned m_changed_inputs = 0;
  // The box being edited (it has the focus; -1 for none), and whether an
  // apply of this edit recorded a step: the edit's later applies replace it.
  int m_editing_input = -1;
  bool m_edit_recorded = false;
  // Borrowed; the main frame tells the form when it stops being active.
  CMasterView* m_view = nullptr;
  CTeskraDoc* m_document = nullptr;

  // -- Panels
  CControlGroupHelper m_panels;
  std::map<int, QWidget*> m_controls;
  std::map<int, CFlatButton*> m_buttons;
  QWidget* m_panel_host = nullptr;
  QWidget* m_opening_frame = nullptr;
  // The controls shown whatever the view, enabled while a document is open.
  QList<QWidget*> m_document_controls;
  bool m_first_idle_pass = true;
  bool m_document_present = false;

  // -- Wedge information and visibility
  CRichTextCtrl* m_box = nullptr;
  std::string m_last_wedge_text;
  CCJFlatComboBox* m_bolt_list = nullptr;
  CFlatComboBoxEx* m_wedge_list = nullptr;
  CFlatComboBoxEx* m_end_wedge_list = nullptr;
  QLabel* m_wedge_list_label = nullptr;
  CFlatButton* m_edit_visible = nullptr;
  CSelfCentringTrackbar* m_trackbar = nullptr;
  std::array<COLORREF, 10> m_wedge_colours{};
  std::array<COLORREF, 2> m_end_wedge_colours{};
  bool m_images_built = false;
  QList<QIcon> m_wedge_images;
  QList<QIcon> m_end_wedge_images;
};
