#pragma once

#include <QAbstractButton>
#include <QTest>

// Clicks a check box or radio button on its indicator, as a user does: a
// box stretched by its layout takes clicks on its indicator and text only,
// not on the empty rest of its width.
inline void ClickIndicator(QAbstractButton* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}
