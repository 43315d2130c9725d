#pragma once
// What a file replacement could not keep of the file it replaced (its group),
// said to the user without failing the save. The application installs the
// listener that shows it; without one nothing is said.

#include <functional>
#include <string>

namespace teskra::platform {

using FileNoticeListener = std::function<void(const std::string& text)>;

// An empty listener removes the installed one.
void SetFileNoticeListener(FileNoticeListener listener);
void TellFileNotice(const std::string& text);

}  // namespace teskra::platform
