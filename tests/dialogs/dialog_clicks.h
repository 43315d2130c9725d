#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <QTabBar>

#include "tests/widgets/typed_characters.h"
#include "widgets/colour_picker.h"
#include "widgets/colour_popup.h"

// Clicks of a user in the drawing dialogs.

// Clicks a check box or radio button on its indicator: a box stretched by
// its layout takes clicks on its indicator and text only, not on the empty
// rest of its width.
inline void ClickIndicator(QAbstractButton* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Types the text (UTF-8) over the edit's whole text (an empty text deletes
// it), with the focus in the edit as after a user's click.
inline void TypeInto(QLineEdit* edit, const char* text) {
  edit->setFocus();
  edit->selectAll();
  if (*text == '\0') QTest::keyClick(edit, Qt::Key_Delete);
  TypeCharacters(edit, QString::fromUtf8(text));
}

// Opens the colour button's palette and clicks the colour of that index.
inline void PickPaletteColour(CColourPicker* picker, int index) {
  QTest::mouseClick(picker, Qt::LeftButton);
  CColourPopup* popup = picker->Popup();
  ASSERT_NE(popup, nullptr);
  const QPoint box = popup->BoxRect(index).center();
  QTest::mouseMove(popup, box);
  QTest::mouseClick(popup, Qt::LeftButton, {}, box);
}

// The palette's index of a colour, -1 when the palette does not have it.
inline int PaletteIndexOf(COLORREF colour) {
  const auto& palette = CColourPopup::Palette();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    if (palette[i].colour == colour) return static_cast<int>(i);
  }
  return -1;
}

// Clicks the middle of a tab.
inline void ClickTab(QTabBar* tabs, int index) {
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}
