#include <gtest/gtest.h>

#include <memory>

#include <QGuiApplication>

// Fonts need a GUI application; the tests run on Qt's offscreen platform.
namespace {

class CGuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test_platform_qt";
    static char* argv[] = {name, nullptr};
    m_app = std::make_unique<QGuiApplication>(argc, argv);
  }
  void TearDown() override { m_app.reset(); }

 private:
  std::unique_ptr<QGuiApplication> m_app;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new CGuiEnvironment);

}  // namespace
