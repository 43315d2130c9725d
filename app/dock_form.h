#pragma once

#include <array>

#include <QTimer>
#include <QWidget>

class CMasterView;

class CNumericSpinCtrl;
class CTeskraDoc;
class QLabel;
class QLineEdit;
struct CSideBarOrientation;

// The side bar: the quickest way to change a model. The tunnel axis and the
// orientations of the joints selected as A, B and C are typed or stepped
// here; a second after the last keystroke (a fifth of one after a spin step)
// the values go into the document, which computes once.
class CDockForm : public QWidget {
  Q_OBJECT

 public:
  // The eight inputs, in the order they are read and checked.
  enum Input { kTrend, kPlunge, kDip1, kDip2, kDip3, kDipDirection1, kDipDirection2, kDipDirection3, kInputCount };
  static constexpr int kTypingDelayMs = 1000;
  static constexpr int kSpinDelayMs = 200;

  explicit CDockForm(QWidget* parent = nullptr);

  // Follows view activation: a view of another document becomes the form's
  // and the form refreshes; deactivating the stored document's view forgets both.
  void AttachView(CMasterView* view, CTeskraDoc* document, bool activate);
  // Shows the document's values and the panel of the active view's kind.
  void Refresh();

  CTeskraDoc* GetDocument() const { return m_document; }
  CMasterView* GetActiveView() const { return m_view; }
  QLineEdit* GetInputEdit(Input input) const { return m_edits[input]; }
  CNumericSpinCtrl* GetInputSpin(Input input) const { return m_spins[input]; }
  QLabel* GetJointLabel(int row) const { return m_joint_labels[static_cast<std::size_t>(row)]; }
  QWidget* GetJointPanel() const { return m_joint_panel; }
  // The apply timer (the form's timer 29).
  const QTimer& GetApplyTimer() const { return m_apply_timer; }

 private:
  QWidget* CreateAxisGroup();
  QWidget* CreateJointPanel();
  void AddInput(Input input, QWidget* parent);
  void OnInputEdited(Input input);
  void OnSpinStep(Input input);
  void NoteChange(Input input);
  void OnApplyTimer();
  void ApplyInputs(bool keep_scan);
  bool UpdateInputsFromControls(CSideBarOrientation& orientation);
  void SetEditText(Input input, const QString& text);

  std::array<QLineEdit*, kInputCount> m_edits{};
  std::array<CNumericSpinCtrl*, kInputCount> m_spins{};
  std::array<QLabel*, 3> m_joint_labels{};
  QWidget* m_joint_panel = nullptr;
  QTimer m_apply_timer;
  // Whether every change since the last apply leaves the orientation scan valid.
  bool m_keep_scan = false;
  bool m_changed_since_apply = false;
  // Borrowed; the main frame tells the form when it stops being active.
  CMasterView* m_view = nullptr;
  CTeskraDoc* m_document = nullptr;
};
