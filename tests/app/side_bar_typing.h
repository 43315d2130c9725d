#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include "app/dock_form.h"
#include "app/main_frame.h"
#include "tests/widgets/active_window.h"

// A click into the side-bar box and its text typed over, with no pause
// after it: the side bar has not applied it yet.
inline void TypeIntoSideBar(CMainFrame& main, CDockForm::Input input, const QString& text) {
  ASSERT_TRUE(MakeActive(main));
  QLineEdit* box = main.GetDockForm()->GetInputEdit(input);
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  ASSERT_EQ(QApplication::focusWidget(), box);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, text);
  ASSERT_TRUE(main.GetDockForm()->GetApplyTimer().isActive()) << "the typing waits for its pause";
}
