/*
 * Draws the items of the drop-down list and the closed box through one routine, DrawItem: the
 * delegate calls it for each list row, DrawEditPart for the current item. Disabled and separator
 * marks live in two byte vectors indexed by item, which the model's insert, remove and reset
 * signals keep in step with the items. The item height comes from the font and serves both the
 * list rows and the margin of the wheel guard, so it is measured again when the font or the image
 * list changes.
 */
#include "widgets/flat_combo_box_ex.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QCursor>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include "foundation/colour/blend_colors.h"
#include "platform_qt/qt_colour.h"

namespace {

constexpr int kImageSize = 16;
constexpr int kImageLeft = 2;
// The image covers columns 2 to 17, so text at 22 leaves a gap of four pixels.
constexpr int kTextLeftWithImages = 22;
constexpr int kItemPadding = 6;
const QColor kSeparatorColour(192, 192, 192);

// A vector may be shorter than the item count; an index past its end counts as unmarked.
bool Marked(const std::vector<std::uint8_t>& marks, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < marks.size() && marks[static_cast<std::size_t>(index)] != 0;
}

// Grows the vector only as far as the marked item. The index must not be negative, as the cast
// would turn it into a huge size; the callers check it against count() first.
void Mark(std::vector<std::uint8_t>& marks, int index) {
  if (marks.size() <= static_cast<std::size_t>(index)) marks.resize(static_cast<std::size_t>(index) + 1, 0);
  marks[static_cast<std::size_t>(index)] = 1;
}

void InsertUnmarked(std::vector<std::uint8_t>& marks, int first, int count) {
  // Items inserted at or behind the end of the vector are unmarked already, so nothing has to
  // move.
  if (static_cast<std::size_t>(first) >= marks.size()) return;
  marks.insert(marks.begin() + first, static_cast<std::size_t>(count), 0);
}

void Erase(std::vector<std::uint8_t>& marks, int first, int last) {
  if (static_cast<std::size_t>(first) >= marks.size()) return;
  // The removed range may reach past the stored marks. With three marks and items 1 to 5 removed,
  // end is min(3, 6) = 3, and marks 1 and 2 go.
  const auto end = std::min(marks.size(), static_cast<std::size_t>(last) + 1);
  marks.erase(marks.begin() + first, marks.begin() + static_cast<std::ptrdiff_t>(end));
}

// The list's items, drawn by the combo itself.
class CFlatComboItemDelegate : public QStyledItemDelegate {
 public:
  explicit CFlatComboItemDelegate(CFlatComboBoxEx* combo) : QStyledItemDelegate(combo), m_combo(combo) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    m_combo->DrawItem(*painter, option.rect, index.row(), option.state.testFlag(QStyle::State_Selected), false);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // With images the row takes the measured height so that a 16-pixel image fits; without them
    // the style's own height stands.
    if (m_combo->GetImageList() != nullptr) size.setHeight(m_combo->GetItemHeight());
    return size;
  }

 private:
  CFlatComboBoxEx* m_combo;
};

}  // namespace

CFlatComboBoxEx::CFlatComboBoxEx(QWidget* parent) : CCJFlatComboBox(parent) {
  // The combo is the delegate's parent and deletes it, so the delegate's plain pointer back to the
  // combo stays valid.
  setItemDelegate(new CFlatComboItemDelegate(this));
  connect(model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { OnRowsInserted(first, last); });
  connect(model(), &QAbstractItemModel::rowsRemoved, this,
          [this](const QModelIndex&, int first, int last) { OnRowsRemoved(first, last); });
  connect(model(), &QAbstractItemModel::modelReset, this, [this] {
    m_disabled.clear();
    m_separators.clear();
  });
  MeasureItemHeight();
}

void CFlatComboBoxEx::SetImageList(const QList<QIcon>* images, bool transparent) {
  m_images = images;
  m_transparent = transparent;
  MeasureItemHeight();
  update();
}

void CFlatComboBoxEx::DisableItem(int index) {
  if (index >= 0 && index < count()) Mark(m_disabled, index);
}

void CFlatComboBoxEx::SetSeparator(int index) {
  if (index >= 0 && index < count()) Mark(m_separators, index);
}

bool CFlatComboBoxEx::IsItemDisabled(int index) const { return Marked(m_disabled, index); }

bool CFlatComboBoxEx::HasSeparator(int index) const { return Marked(m_separators, index); }

QColor CFlatComboBoxEx::GetSelectionColour() const {
  const COLORREF highlight = FromQColor(palette().color(QPalette::Highlight));
  const COLORREF window = FromQColor(palette().color(QPalette::Base));
  return ToQColor(BlendColors(highlight, window, kSelectionBlendPercent));
}

int CFlatComboBoxEx::ItemTextIndent() const { return m_images != nullptr ? kTextLeftWithImages : kTextIndent; }

// Fills the background before the index check, so that an empty box, whose current index is -1, is
// still painted. The closed box gets neither the selection colours nor the separator.
void CFlatComboBoxEx::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected,
                               bool in_edit_part) const {
  const bool grey = !isEnabled() || IsItemDisabled(index);
  QColor background = palette().color(QPalette::Base);
  if (!isEnabled()) background = palette().color(QPalette::Button);
  else if (selected && !in_edit_part) background = GetSelectionColour();
  painter.fillRect(rect, background);
  if (index < 0 || index >= count()) return;

  const bool with_images = m_images != nullptr;
  painter.setPen(grey ? palette().color(QPalette::Disabled, QPalette::Text) : palette().color(QPalette::Text));
  painter.drawText(rect.adjusted(ItemTextIndent(), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   itemText(index));
  // An item beyond the end of the image list is drawn without an image but keeps the wide indent,
  // so all texts line up.
  if (with_images && index < m_images->size()) {
    // The image is centred vertically: a row of 22 pixels leaves (22 - 16) / 2 = 3 above it.
    const QRect box(rect.left() + kImageLeft, rect.top() + (rect.height() - kImageSize) / 2, kImageSize, kImageSize);
    if (!m_transparent) painter.fillRect(box, palette().color(QPalette::Base));
    (*m_images)[index].paint(&painter, box);
  }
  if (HasSeparator(index) && !in_edit_part) {
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, kSeparatorColour);
  }
  if (in_edit_part) return;
  // The frame comes after the separator and covers it, since both use the bottom pixel row.
  if (selected) {
    painter.setPen(palette().color(QPalette::Highlight));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
  }
}

void CFlatComboBoxEx::DrawEditPart(QPainter& painter, const QRect& area) {
  DrawItem(painter, area, currentIndex(), false, true);
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    painter.drawRect(area.adjusted(1, 1, -2, -2));
  }
}

bool CFlatComboBoxEx::event(QEvent* event) {
  if (event->type() == QEvent::FontChange) MeasureItemHeight();
  return CCJFlatComboBox::event(event);
}

void CFlatComboBoxEx::wheelEvent(QWheelEvent* event) {
  if (m_wheel_guard) {
    const int margin = m_item_height / 2;
    // The control's rectangle in screen coordinates, widened by the margin on every side. An item
    // height of 22 gives a margin of 11, so a box of 100 by 24 accepts the wheel within 122 by 46
    // pixels.
    const QRect near(mapToGlobal(QPoint(0, 0)) - QPoint(margin, margin), size() + QSize(2 * margin, 2 * margin));
    if (!near.contains(QCursor::pos())) {
      // An ignored wheel event travels on to the parent widget.
      event->ignore();
      return;
    }
  }
  CCJFlatComboBox::wheelEvent(event);
}

void CFlatComboBoxEx::MeasureItemHeight() {
  // A font 14 pixels high gives max(14, 16) + 6 = 22, one 20 pixels high gives 26.
  m_item_height = std::max(fontMetrics().height(), kImageSize) + kItemPadding;
}

void CFlatComboBoxEx::OnRowsInserted(int first, int last) {
  // Both ends of the model's range are included, hence the + 1.
  InsertUnmarked(m_disabled, first, last - first + 1);
  InsertUnmarked(m_separators, first, last - first + 1);
}

void CFlatComboBoxEx::OnRowsRemoved(int first, int last) {
  Erase(m_disabled, first, last);
  Erase(m_separators, first, last);
}
