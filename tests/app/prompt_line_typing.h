#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include "app/main_frame.h"
#include "app/prompt_bar.h"
#include "tests/widgets/active_window.h"

// A point typed on the prompt line and Enter, as the user ends a value;
// Enter on an empty line is Done. The window is made active first: Enter
// is the Done command's shortcut, which only an active window takes.
inline void EnterOnPromptLine(CMainFrame& main, const QString& text) {
  ASSERT_TRUE(MakeActive(main));
  QLineEdit* prompt_line = main.GetPromptBar()->GetEdit();
  QTest::keyClicks(prompt_line, text);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}
