#pragma once

#include <string>

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QToolButton;

// A pair of up and down arrows that step a floating-point value kept in the
// text of a buddy edit. The value lives in the edit only; the arrows map it
// to an integer position 0..positions, step it by a fractional step within
// the range, clamp or wrap at the ends with a relative tolerance, and write
// the result back as text; a click on them gives the buddy the focus. The
// side bar's orientation inputs and several dialog fields use it.
class CNumericSpinCtrl : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMaxPositions = 32767;

  explicit CNumericSpinCtrl(QWidget* parent = nullptr);

  // -- Set-up
  // SetBuddyAndRange, then SetFormat.
  void Setup(double minimum, double maximum, double step, QLineEdit* buddy = nullptr, const char* format = nullptr);
  void SetBuddyAndRange(double minimum, double maximum, double step, QLineEdit* buddy);
  // Stores the range and step. With a step that is not zero the arrows get
  // |range / step| positions (at most 32767) and their position follows the
  // buddy's value; the buddy's text is not changed.
  void SetRange(double minimum, double maximum, double step);
  // A printf conversion for one double ("%.1f"); null or empty selects the
  // default text (see SetPrecision). A format that is anything else than one
  // double conversion also gives the default text.
  void SetFormat(const char* format);
  // Digits after the point of the default text, trailing zeros trimmed; -1
  // writes "%g".
  void SetPrecision(int digits);
  // Stepping past one end continues from the other (the trend arrows).
  void SetWrap(bool wrap) { m_wrap = wrap; }

  // -- Value
  // The buddy's number (its leading number, as the C library reads it; 0
  // for none and without a buddy).
  double GetPos() const;
  // Writes the value's text into the buddy and moves the arrows to it.
  void SetPos(double value);
  void SetValueText(double value);
  void SetPosFromValue(double value);
  // What one click on the arrows does, `delta` steps up (negative: down).
  void Step(int delta);

  // -- State, for the owner and for tests
  QLineEdit* GetBuddy() const { return m_buddy; }
  int GetSpinPosition() const { return m_position; }
  int GetPositions() const { return m_positions; }
  double GetMinimum() const { return m_minimum; }
  double GetMaximum() const { return m_maximum; }
  double GetStep() const { return m_step; }
  QToolButton* UpButton() const { return m_up; }
  QToolButton* DownButton() const { return m_down; }

 signals:
  // After every step the arrows made, with the buddy already showing the new
  // value (the side bar starts its short apply timer here).
  void deltaPos(int delta);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString FormatValue(double value) const;
  void MovePosition(int delta);

  double m_minimum = 0.0;
  double m_maximum = 100.0;
  double m_step = 1.0;
  int m_positions = 100;
  int m_position = 0;
  int m_precision = -1;
  std::string m_format;
  bool m_wrap = false;
  QPointer<QLineEdit> m_buddy;
  QToolButton* m_up = nullptr;
  QToolButton* m_down = nullptr;
};
