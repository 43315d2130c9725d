#pragma once

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/about_dialog.h"
#include "dialogs/technical_support_dialog.h"

// The middle of the link text `shown` in a label whose text is plain up to
// its first link, where a user clicks.
inline QPoint LinkTextPoint(const QLabel& label, const QString& shown) {
  const QFontMetrics metrics(label.font());
  const int before = metrics.horizontalAdvance(label.text().section('<', 0, 0));
  return {label.contentsRect().left() + before + metrics.horizontalAdvance(shown) / 2,
          label.contentsRect().center().y()};
}

// The middle of the address in the Technical Support dialog's contact line.
inline QPoint SupportAddressPoint(const QLabel& label) {
  return LinkTextPoint(label, CTechnicalSupportDialog::kSupportAddress);
}

// A click on the link, whose text is `shown`, as the user clicks it.
inline void ClickLinkText(QLabel& link, const QString& shown) {
  ASSERT_TRUE(link.isVisible());
  QTest::mouseClick(&link, Qt::LeftButton, {}, LinkTextPoint(link, shown));
}

// A dialog step: the shown Technical Support dialog's e-mail link clicked,
// then OK.
inline void ClickSupportLinkAndClose(QDialog& shown) {
  auto& dialog = dynamic_cast<CTechnicalSupportDialog&>(shown);
  ClickLinkText(*dialog.ContactLink(), CTechnicalSupportDialog::kSupportAddress);
  dialog.accept();
}

// A dialog step: the shown About box's e-mail link clicked, then OK.
inline void ClickAboutMailLinkAndClose(QDialog& shown) {
  auto& dialog = dynamic_cast<CAboutDialog&>(shown);
  ClickLinkText(*dialog.MailLink(), CTechnicalSupportDialog::kSupportAddress);
  dialog.accept();
}
