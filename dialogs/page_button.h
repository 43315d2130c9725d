#pragma once

#include "widgets/control_id.h"
#include "widgets/flat_button.h"

// A flat push button of a roll-up page with its template id and, when given,
// its tooltip.
inline CFlatButton* MakePageButton(const char* text, int id, QWidget* parent, const char* tip = nullptr) {
  auto* button = new CFlatButton(text, parent);
  SetControlId(button, id);
  if (tip != nullptr) button->setToolTip(tip);
  return button;
}
