#pragma once

#include <functional>
#include <string>

#include "views/support_dialogs.h"
#include "views/teskra_view_input.h"

class CCmdUi;

// What the end support designer (view kind 117) does with its input: the
// bolt pattern on the ends is installed by placing its centre and edited by
// dragging it (or typing it), spot bolts are placed on the end face, and
// the end shotcrete and pressure have their dialogs. It shows the section
// as seen along the tunnel axis with one end wedge.
class CEndSupportInput : public CTeskraViewInput {
 public:
  CEndSupportInput(CTeskraDoc& document, IMainFrame* main_frame, CViewServices& view, CSupportDialogs dialogs);

  // -- CTeskraViewInput
  bool OnInputEvent(int code, int key_flags, int x, int y) override;
  std::string GetEntityMenuName() const override;
  std::string GetModeMenuName(bool& selection_menu) const override;
  int GetModeCursor(bool inside) const override;
  void DrawDatabase(CDrawingSurface& surface) override;
  std::string GetTooltipText(int x, int y) override;

  // The end wedge shown: 8, 9 or 6503 (none); other codes are ignored.
  bool SetEndWedgeVisibility(int code);

  // -- Commands
  void OnInstallEndPattern();
  void OnEditEndPattern();
  void OnDeleteEndPattern();
  void OnEndShotcrete();
  void OnEndPressure();
  void OnBoltProperties();

  void UpdateInstallEndPattern(CCmdUi& ui) const;
  void UpdateEndPatternCommand(CCmdUi& ui, bool offered, int mode) const;
  void UpdateEndDialog(CCmdUi& ui, bool offered) const;

 private:
  bool OnPlaceSpotBolt(int code, int x, int y);
  bool OnInstallInput(int code, int x, int y);
  bool OnEditInput(int code, int key_flags, int x, int y);
  bool FinishEdit();
  void RunEndDialog(const std::function<bool(CTeskraDoc&)>& dialog);
  // The end wedges are computed and the model has a section.
  bool HasEndWedges() const;
  void SetStep(int step);
};
