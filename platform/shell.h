#pragma once
// Handing a page, a file or a folder to the desktop, and starting a program,
// always from an argument vector: no text from outside ever reaches a shell.
// The Qt backend asks the desktop; RecordingShell records for tests, so no
// test ever starts a program or a browser.

#include <string>
#include <vector>

namespace teskra::platform {

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens an address ("https://…", "file:///…") with the desktop's program
  // for it; false when none took it.
  virtual bool OpenUrl(const std::string& url) = 0;
  // Starts the program with the arguments and does not wait for it; false
  // when it could not be started.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

class RecordingShell : public Shell {
 public:
  struct Started {
    std::string program;
    std::vector<std::string> arguments;
    friend bool operator==(const Started&, const Started&) = default;
  };

  bool OpenUrl(const std::string& url) override {
    opened_urls.push_back(url);
    return succeed;
  }
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments});
    return succeed;
  }

  bool succeed = true;
  std::vector<std::string> opened_urls;
  std::vector<Started> started;
};

}  // namespace teskra::platform
