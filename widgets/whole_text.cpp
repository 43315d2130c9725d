#include "widgets/whole_text.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>

#include "widgets/flat_combo_box.h"

namespace {

// The style draws a plain box's text one pixel in from either side of its
// edit field, and an icon with four pixels after it.
constexpr int kLabelInset = 2;
constexpr int kIconGap = 4;
// Room on either side of an item's text in the drop-down list.
constexpr int kListItemMargin = 4;
// A line edit keeps this much room on either side of its text, inside the
// style's contents rectangle and its text margins.
constexpr int kLineEditTextInset = 2;

QStyleOptionViewItem ItemOption(const QAbstractItemView& view) {
  QStyleOptionViewItem option;
  option.initFrom(&view);
  // Delegates that size an item from the option's rectangle start from none.
  option.rect = QRect();
  option.font = view.font();
  option.fontMetrics = view.fontMetrics();
  const int icon = view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
  option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(icon, icon);
  return option;
}

int TextWidth(const QWidget& widget, const QString& text) { return widget.fontMetrics().horizontalAdvance(text); }

}  // namespace

int ComboTextRoom(const QComboBox& combo) {
  if (const auto* flat = qobject_cast<const CCJFlatComboBox*>(&combo)) return flat->TextRoom();
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  option.frame = combo.hasFrame();
  option.subControls = QStyle::SC_All;
  const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
  return field.width() - kLabelInset;
}

int ComboItemTextWidth(const QComboBox& combo, int index) {
  const int text = TextWidth(combo, combo.itemText(index));
  // The flat boxes count their images in their indent.
  if (qobject_cast<const CCJFlatComboBox*>(&combo) != nullptr || combo.itemIcon(index).isNull()) return text;
  return text + combo.iconSize().width() + kIconGap;
}

int ComboWidthForLongestItem(const QComboBox& combo) {
  int longest = 0;
  for (int index = 0; index < combo.count(); ++index) longest = std::max(longest, ComboItemTextWidth(combo, index));
  return combo.width() - ComboTextRoom(combo) + longest;
}

int ComboListWidthForLongestItem(const QComboBox& combo) {
  const QAbstractItemView& view = *combo.view();
  const QStyleOptionViewItem option = ItemOption(view);
  const auto* flat = qobject_cast<const CCJFlatComboBox*>(&combo);
  const int indent = flat != nullptr ? flat->ItemTextIndent() : 0;
  int widest = 0;
  for (int index = 0; index < combo.count(); ++index) {
    const QModelIndex item = combo.model()->index(index, combo.modelColumn(), combo.rootModelIndex());
    const int drawn = view.itemDelegateForIndex(item)->sizeHint(option, item).width();
    const int text = indent + ComboItemTextWidth(combo, index) + 2 * kListItemMargin;
    widest = std::max({widest, drawn, text});
  }
  const bool scrolls = combo.count() > combo.maxVisibleItems();
  const int scroll_bar = scrolls ? view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view) : 0;
  return widest + scroll_bar + 2 * view.frameWidth();
}

bool IsComboTextCut(const QComboBox& combo) {
  const int current = combo.currentIndex();
  if (combo.isEditable() || current < 0 || combo.itemText(current).isEmpty()) return false;
  return ComboItemTextWidth(combo, current) > ComboTextRoom(combo);
}

// A row wider than its list (a drop-down list kept within the screen) is cut
// at the viewport's edge, however wide the view lays the row out.
bool IsCellTextCut(const QAbstractItemView& view, const QModelIndex& index) {
  if (!index.isValid() || index.data(Qt::DisplayRole).toString().isEmpty()) return false;
  const QRect cell = view.visualRect(index).intersected(view.viewport()->rect());
  if (cell.isEmpty()) return false;
  QStyleOptionViewItem option = ItemOption(view);
  option.rect = cell;
  return view.itemDelegateForIndex(index)->sizeHint(option, index).width() > cell.width();
}

// A line edit scrolls its text once the text's width, rounded, and the
// cursor's pixel after it exceed its room.
int LineEditWidthForText(const QLineEdit& edit, const QString& text) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.rect();
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  const QMargins margins = edit.textMargins();
  const int room = contents.width() - margins.left() - margins.right() - 2 * kLineEditTextInset;
  const int needed = qRound(QFontMetricsF(edit.font()).horizontalAdvance(text)) + 1;
  return edit.width() - room + needed;
}
