/*
 * Prepares the process in a fixed order before the tests run: GoogleTest takes its flags, the
 * settings folder is made, the caller's hook runs, then come QApplication, the number locale and
 * the fonts. Without the folder or the fonts it returns 1 and runs no test.
 */
#include "tests/qt_support/qt_test_run.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <QApplication>

#include "tests/qt_support/test_fonts.h"

namespace {

// The settings folder of the run: made before the tests, removed after.
class CTemporaryConfigFolder {
 public:
  CTemporaryConfigFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "teskra-qt-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so the pattern then holds the real folder name.
    if (::mkdtemp(pattern.data()) == nullptr) return;
    m_path = pattern;
    ::setenv("TESKRA_CONFIG_DIR", pattern.c_str(), 1);
  }
  ~CTemporaryConfigFolder() {
    if (m_path.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
  }
  CTemporaryConfigFolder(const CTemporaryConfigFolder&) = delete;
  CTemporaryConfigFolder& operator=(const CTemporaryConfigFolder&) = delete;

  bool IsValid() const { return !m_path.empty(); }

 private:
  std::filesystem::path m_path;
};

}  // namespace

int RunQtTests(int argc, char** argv, const std::function<void()>& before_application) {
  testing::InitGoogleTest(&argc, argv);
  // Declared before the application, so the folder outlives it and is removed last.
  CTemporaryConfigFolder config;
  if (!config.IsValid()) return 1;
  if (before_application) before_application();
  QApplication application(argc, argv);
  // QApplication takes the user's locale; files and the registry need "C".
  std::setlocale(LC_NUMERIC, "C");
  if (!UseTestFonts()) return 1;
  return RUN_ALL_TESTS();
}
