#pragma once

#include "views/support_dialogs.h"
#include "views/teskra_view.h"

class CEndSupportInput;

// The end support designer (view kind 117): the section seen along the
// tunnel axis with one end wedge, and the support of the tunnel's ends.
class CEndSupportView : public CTeskraView {
 public:
  CEndSupportView(const CViewContext& context, const CMenuTable& menus, const CCommandTable& commands,
                  const CSupportDialogs& dialogs);

  CEndSupportInput& GetEndInput() const;
  // The end wedge shown: 8 (near end), 9 (far end) or 6503 (none); the side
  // bar's "End Wedge Visibility:" list sets it. Other codes are ignored.
  void SetEndWedgeVisibility(int code);
  int GetEndWedgeVisibility() const;
  // The printed wedge information lists the end wedge shown.
  int GetPrintedWedgeSlot() const override { return GetEndWedgeVisibility(); }

 private:
  void BindEndCommands();
};
