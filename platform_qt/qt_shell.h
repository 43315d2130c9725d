#pragma once

#include "platform/shell.h"

// The desktop's programs through QDesktopServices, and detached processes
// started from an argument list.
class CQtShell : public teskra::platform::Shell {
 public:
  bool OpenUrl(const std::string& url) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;
};
