/*
 * Tags widgets with an integer in a dynamic property and finds them again by walking the dialog's
 * descendants, one full walk for each id looked up.
 */
#include "widgets/control_id.h"

#include <QVariant>
#include <QWidget>

void SetControlId(QWidget* control, int id) {
  if (control != nullptr) control->setProperty(kControlIdProperty, id);
}

int GetControlId(const QWidget* control) {
  if (control == nullptr) return 0;
  return control->property(kControlIdProperty).toInt();
}

QWidget* FindControl(const QWidget* dialog, int id) {
  // Id 0 is refused because an untagged child also reads as 0 and would match.
  if (dialog == nullptr || id == 0) return nullptr;
  for (QWidget* child : dialog->findChildren<QWidget*>()) {
    if (GetControlId(child) == id) return child;
  }
  return nullptr;
}

QList<QWidget*> FindControls(const QWidget* dialog, const QList<int>& ids) {
  QList<QWidget*> controls;
  for (const int id : ids) {
    if (QWidget* control = FindControl(dialog, id)) controls.append(control);
  }
  return controls;
}
