#include "app/prompt_bar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "platform/text_trim.h"
#include "widgets/control_id.h"
#include "widgets/edit_undo_keys.h"

namespace {

// The sizes of the bar's template in dialog units (a quarter of the font's
// average character width across, an eighth of its height down).
constexpr int kBarHeightUnits = 15;
constexpr int kPromptWidthUnits = 345;
constexpr int kPromptHeightUnits = 8;
constexpr int kEditWidthUnits = 89;
constexpr int kEditHeightUnits = 12;

}  // namespace

CPromptBar::CPromptBar(QWidget* parent)
    : QWidget(parent), m_prompt(new QLabel(this)), m_edit(new QLineEdit(this)) {
  SetControlId(this, kBarId);
  SetControlId(m_prompt, kPromptId);
  SetControlId(m_edit, kEditId);
  const QFontMetrics metrics(font());
  const int unit_x = metrics.averageCharWidth();
  const int unit_y = metrics.height();
  m_prompt->resize(kPromptWidthUnits * unit_x / 4, kPromptHeightUnits * unit_y / 8 + 2);
  m_edit->resize(kEditWidthUnits * unit_x / 4, kEditHeightUnits * unit_y / 8 + 4);
  setFixedHeight(std::max(kBarHeightUnits * unit_y / 8, m_edit->height()) + 4);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  m_edit->installEventFilter(this);
}

void CPromptBar::SetPromptLabel(const std::string& text) {
  const QString label = QString::fromStdString(text);
  if (m_prompt->text() != label) m_prompt->setText(label);
}

std::string CPromptBar::GetPromptLabel() const { return m_prompt->text().toStdString(); }

void CPromptBar::SetPromptText(const std::string& text) {
  m_edit->setText(QString::fromStdString(text));
  m_edit->selectAll();
}

std::string CPromptBar::GetPromptText(bool trim) const {
  const std::string text = m_edit->text().toStdString();
  return trim ? std::string(teskra::platform::TrimText(text, " \t\r\n\v\f")) : text;
}

void CPromptBar::FocusPromptLine() { m_edit->setFocus(Qt::OtherFocusReason); }

void CPromptBar::LayoutControls(bool edit_near_edge) {
  m_edit_near_edge = edit_near_edge;
  const int gap = edit_near_edge ? kEditGapNear : kEditGap;
  const int edit_left = width() - gap - m_edit->width();
  m_edit->move(edit_left, (height() - m_edit->height()) / 2);
  m_prompt->move(edit_left - kPromptGap - m_prompt->width(), (height() - m_prompt->height()) / 2);
  update();
}

void CPromptBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutControls(m_edit_near_edge);
}

// An empty edit claims no key before the shortcuts: a key no command takes
// still reaches it as a key press. With text in it, it claims the undo and
// redo keys only for typing it can take back or bring back.
bool CPromptBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_edit && event->type() == QEvent::ShortcutOverride &&
      (m_edit->text().isEmpty() || LeavesKeyToUndoCommands(*m_edit, *static_cast<QKeyEvent*>(event))))
    return true;
  return QWidget::eventFilter(watched, event);
}
