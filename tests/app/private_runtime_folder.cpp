// Every program the app tests start takes its instance lock and opens its
// hand-over socket in a runtime folder of this test run, made before main:
// a test must never find the program a user is running, nor hand it models.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const bool kPrivateRuntimeFolder = [] {
  std::string pattern = (std::filesystem::temp_directory_path() / "teskra-app-tests-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  ::setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
  static const std::filesystem::path folder = pattern;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  return true;
}();

}  // namespace
