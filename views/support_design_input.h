#pragma once

#include <functional>
#include <string>

#include "views/support_dialogs.h"
#include "views/teskra_view_input.h"

class CCmdUi;

// What the perimeter support designer (view kind 116) does with its input:
// bolt patterns, shotcrete layers, pressures and spot bolts are placed by
// picking points on the section's outline, picked to be edited or deleted,
// and their end points dragged along the outline. Every change reaches the
// document through its operations and is one undo step. The dialogs come
// through CSupportDialogs, so tests script them.
class CSupportDesignInput : public CTeskraViewInput {
 public:
  // The three kinds of perimeter support that are edited alike.
  enum class EItem { kPattern, kLayer, kPressure };

  CSupportDesignInput(CTeskraDoc& document, IMainFrame* main_frame, CViewServices& view, CSupportDialogs dialogs);

  // -- CTeskraViewInput
  bool OnInputEvent(int code, int key_flags, int x, int y) override;
  std::string GetEntityMenuName() const override;
  std::string GetModeMenuName(bool& selection_menu) const override;
  int GetModeCursor(bool inside) const override;
  void DrawDatabase(CDrawingSurface& surface) override;

  // -- Commands
  void OnAddBoltPattern();
  void OnAddShotcreteLayer();
  void OnAddPressure();
  void OnEditItem(EItem item);
  void OnDeleteItem(EItem item);
  // Done Selection of the pick popups: Enter without typed text.
  void OnDoneSelection();
  void OnBoltProperties();
  void OnShotcreteProperties();
  // Export 2D DXF: the section, the bolt patterns and the perimeter wedges'
  // traces.
  void OnExportDxf();

  void UpdateAddCommand(CCmdUi& ui, int mode) const;
  void UpdateAddPressure(CCmdUi& ui) const;
  // `offered`: the command's dialog is there (editing needs it).
  void UpdateEditDelete(CCmdUi& ui, EItem item, int mode, bool offered) const;
  void UpdateDoneSelection(CCmdUi& ui, EItem item) const;
  void UpdateDialogCommand(CCmdUi& ui, bool offered) const;

 private:
  // -- Placing (modes 2, 5, 8, 14): the point, or nothing on an unreadable
  // Enter (its message shown).
  std::optional<CPoint2D> PlacedPoint(int code, int x, int y);
  using PlacingStep = std::function<void(CPoint2D& point, bool places)>;
  bool RunPlacingEvent(int code, int x, int y, const PlacingStep& place);
  bool OnPlaceSpotBolt(int code, int x, int y);
  bool OnPlaceLayer(int code, int x, int y);
  bool OnPlacePressure(int code, int x, int y);
  bool OnPlacePattern(int code, int x, int y);
  void CommitNewPattern();

  // -- Editing and deleting (modes 15/16, 6/7, 9/10)
  bool OnPickInput(EItem item, bool edit, int code, int key_flags, int x, int y);
  bool PickInWindow(EItem item, bool edit, const CPickWindow& window, int x, int y);
  bool OnEndPointInput(EItem item, int code, int key_flags, int x, int y);
  bool HitEndPoint(EItem item, int x, int y, bool grab);
  void DragEndPoint(EItem item, const CPoint2D& point);
  void FinishEndPoints(EItem item);
  void CancelEndPoints(EItem item);
  void OpenEditDialog(EItem item);
  void DeleteSelected(EItem item);
  int CountSelected(EItem item) const;
  bool HasPickedItem(EItem item) const;
  // An item being placed is no installed one: Edit and Delete wait for one.
  bool HasInstalledItems(EItem item) const;

  void EnterMode(int mode, int step);
  void SetStep(int step);
};
