#pragma once

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/technical_support_dialog.h"

// The middle of the address in the Technical Support dialog's contact line,
// where a user clicks.
inline QPoint SupportAddressPoint(const QLabel& label) {
  const QFontMetrics metrics(label.font());
  const QString address = CTechnicalSupportDialog::kSupportAddress;
  const int before = metrics.horizontalAdvance(label.text().section('<', 0, 0));
  return {label.contentsRect().left() + before + metrics.horizontalAdvance(address) / 2,
          label.contentsRect().center().y()};
}

// A dialog step: the shown Technical Support dialog's e-mail link clicked,
// then OK.
inline void ClickSupportLinkAndClose(QDialog& shown) {
  auto& dialog = dynamic_cast<CTechnicalSupportDialog&>(shown);
  QLabel& link = *dialog.ContactLink();
  ASSERT_TRUE(link.isVisible());
  QTest::mouseClick(&link, Qt::LeftButton, {}, SupportAddressPoint(link));
  dialog.accept();
}
