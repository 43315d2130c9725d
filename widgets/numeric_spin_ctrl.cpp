#include "widgets/numeric_spin_ctrl.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/text/number_format.h"
#include "platform/number_text.h"

namespace {

constexpr double kRelativeTolerance = 1e-9;

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  button->setFixedWidth(16);
  return button;
}

// A value that overshoots a limit by no more than this is written as
// computed: 0.2 + 0.1 is 0.30000000000000004, and should not be clamped to 0.3.
double Tolerance(double magnitude) { return std::max(std::abs(magnitude) * kRelativeTolerance, kRelativeTolerance); }

}  // namespace

CNumericSpinCtrl::CNumericSpinCtrl(QWidget* parent)
    : QWidget(parent), m_up(MakeArrow(Qt::UpArrow, this)), m_down(MakeArrow(Qt::DownArrow, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_up);
  layout->addWidget(m_down);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  connect(m_up, &QToolButton::clicked, this, [this] { Step(1); });
  connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
  SetRange(m_minimum, m_maximum, m_step);
}

void CNumericSpinCtrl::Setup(double minimum, double maximum, double step, QLineEdit* buddy, const char* format) {
  SetBuddyAndRange(minimum, maximum, step, buddy);
  SetFormat(format);
}

void CNumericSpinCtrl::SetBuddyAndRange(double minimum, double maximum, double step, QLineEdit* buddy) {
  if (m_buddy) m_buddy->removeEventFilter(this);
  m_buddy = buddy;
  // The arrow keys in the edit step the value, as the arrows do.
  if (m_buddy) m_buddy->installEventFilter(this);
  // A click on the arrows (which take no focus of their own) gives the buddy
  // the focus, as a click into it would, before the step: its arrow steps
  // and its keys are then one edit of that box. Without this the click
  // went on to whatever around them takes the focus by a click.
  setFocusProxy(m_buddy);
  setFocusPolicy(m_buddy ? Qt::ClickFocus : Qt::NoFocus);
  SetRange(minimum, maximum, step);
}

void CNumericSpinCtrl::SetRange(double minimum, double maximum, double step) {
  m_minimum = minimum;
  m_maximum = maximum;
  m_step = step;
  if (step == 0.0) return;
  const double positions = std::abs((maximum - minimum) / step);
  // Also a NaN or infinite count ends at the cap.
  m_positions = positions < kMaxPositions ? static_cast<int>(positions) : kMaxPositions;
  m_position = std::clamp(m_position, 0, m_positions);
  SetPosFromValue(GetPos());
}

void CNumericSpinCtrl::SetFormat(const char* format) { m_format = format != nullptr ? format : ""; }

void CNumericSpinCtrl::SetPrecision(int digits) { m_precision = digits; }

double CNumericSpinCtrl::GetPos() const {
  if (!m_buddy) return 0.0;
  const auto number = teskra::platform::ParseLeadingDouble(m_buddy->text().toStdString());
  return number ? number->value : 0.0;
}

void CNumericSpinCtrl::SetPos(double value) {
  SetValueText(value);
  SetPosFromValue(value);
}

void CNumericSpinCtrl::SetValueText(double value) {
  if (m_buddy) m_buddy->setText(FormatValue(value));
}

void CNumericSpinCtrl::SetPosFromValue(double value) {
  if (m_maximum == m_minimum) return;
  if (value < m_minimum) m_position = 0;
  else if (value > m_maximum) m_position = m_positions;
  else m_position = static_cast<int>((value - m_minimum) / (m_maximum - m_minimum) * m_positions + 0.5);
}

void CNumericSpinCtrl::Step(int delta) {
  double value = GetPos() + delta * m_step;
  if (delta < 0) {
    const double tolerance = Tolerance(std::max(value, m_minimum));
    if (m_minimum - value > tolerance) value = m_wrap ? m_maximum : m_minimum;
    if (value - m_maximum > tolerance) value = m_maximum;
  } else {
    const double tolerance = Tolerance(std::max(value, m_maximum));
    if (value - m_maximum > tolerance) value = m_wrap ? m_minimum : m_maximum;
    if (m_minimum - value > tolerance) value = m_minimum;
  }
  SetValueText(value);
  MovePosition(delta);
  emit deltaPos(delta);
}

void CNumericSpinCtrl::MovePosition(int delta) {
  const long long moved = static_cast<long long>(m_position) + delta;
  const long long span = static_cast<long long>(m_positions) + 1;
  if (m_wrap) m_position = static_cast<int>(((moved % span) + span) % span);
  else m_position = static_cast<int>(std::clamp<long long>(moved, 0, m_positions));
}

QString CNumericSpinCtrl::FormatValue(double value) const {
  if (!m_format.empty()) {
    if (const auto text = teskra::platform::FormatWithConversion(m_format, value)) return QString::fromStdString(*text);
  }
  return QString::fromStdString(FormatNumberSmart(value, m_precision, true));
}

bool CNumericSpinCtrl::eventFilter(QObject* watched, QEvent* event) {
  // The event type first: a buddy being destroyed still sends events, and is
  // no edit any more.
  if (event->type() == QEvent::KeyPress && watched == m_buddy && isEnabled()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}
