#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "tests/platform/temp_folder.h"

// A machine without the desktop's hand-over program while this lives: PATH
// holds no program, and no desktop or browser is named, so that Qt finds no
// other launcher either.
class WithoutDesktopPrograms {
 public:
  WithoutDesktopPrograms() {
    for (const char* name : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "GNOME_DESKTOP_SESSION_ID", "BROWSER", "DEFAULT_BROWSER", "SNAP"}) {
      m_desktop.push_back(std::make_unique<teskra::platform::ScopedEnv>(name, std::nullopt));
    }
  }

 private:
  teskra::platform::TempFolder m_no_programs;
  teskra::platform::ScopedEnv m_path{"PATH", m_no_programs.path().string()};
  std::vector<std::unique_ptr<teskra::platform::ScopedEnv>> m_desktop;
};
