#pragma once

#include <string>

#include "widgets/tips_dialog.h"

class CTeskraDoc;

// What the two bolt-pattern dialogs (perimeter and ends) share: adding, OK
// only reads the controls into the copy; editing, the copy goes into the
// entity and is placed (Apply recomputes, OK also records one undo step),
// Cancel puts back what the entity saved when the edit began, and the
// adjust button hands the placed pattern to the view to move with the
// mouse. A pattern that cannot be placed is refused with the entity's
// message, and the refusal stands while the pattern stays as it was; a new
// pattern that could be placed nowhere is refused at OK with the same words.
class CSupportPatternDialog : public CTipsDialog {
  Q_OBJECT

 public:
  void SetEditMode(bool edit, bool allow_adjust);

  // 1 when the adjust button closed the dialog.
  int m_adjust_requested = 0;

 public slots:
  void accept() override;
  void reject() override;

 protected:
  CSupportPatternDialog(int template_id, int help_id, QWidget* parent);

  // -- What each dialog supplies
  // Exchange from the controls into the copy; false when a value is refused.
  virtual bool ReadControls() = 0;
  // The copy into the entity; false when it holds that pattern already.
  virtual bool PutCopyIntoEntity() = 0;
  // The entity's pattern placed again; false, with the entity's message,
  // when it cannot be.
  virtual bool PlacePattern() = 0;
  virtual std::string GetEntityMessage() const = 0;
  // Adding, why the copy could be placed nowhere, which OK refuses before
  // the view asks for a place; empty when it may be placed somewhere.
  virtual std::string GetNewPatternRefusal() const { return {}; }
  // The edit accepted (OK) and abandoned (Cancel; true when the entity had
  // to put something back).
  virtual void FinishEntityEdit() = 0;
  virtual bool CancelEntityEdit() = 0;
  virtual const char* GetEditStepName() const = 0;

  CTeskraDoc* m_document = nullptr;
  bool m_edit = false;
  bool m_allow_adjust = false;

  void OnApply();
  void OnAdjust();

 private:
  bool ApplyToEntity();

  bool m_last_apply = true;
};
