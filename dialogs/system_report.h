#pragma once

#include <optional>
#include <string>

#include "platform/system_info.h"

class QWidget;

// What the support report says about the machine, each part optional: a part
// that cannot be read is left out of the report.
struct OsInfo {
  std::string name;    // the distribution, "Debian GNU/Linux 12 (bookworm)"
  std::string kernel;  // "6.1.0-18-amd64"
  int major = 0;
  int minor = 0;
  int build = 0;
};

struct ScreenInfo {
  int width = 0;
  int height = 0;
  int bits_per_pixel = 0;
};

class ISystemInfo {
 public:
  virtual ~ISystemInfo() = default;
  virtual std::optional<OsInfo> GetOs() const = 0;
  virtual std::optional<teskra::platform::CpuInfo> GetCpu() const = 0;
  virtual std::optional<teskra::platform::MemoryInfo> GetMemory() const = 0;
  // The screen the widget shows on.
  virtual std::optional<ScreenInfo> GetScreen(const QWidget* widget) const = 0;
};

// This machine: the distribution and kernel from Qt, the processor from
// /proc/cpuinfo, the memory from sysinfo(2), the screen from Qt.
class CSystemInfo : public ISystemInfo {
 public:
  std::optional<OsInfo> GetOs() const override;
  std::optional<teskra::platform::CpuInfo> GetCpu() const override;
  std::optional<teskra::platform::MemoryInfo> GetMemory() const override;
  std::optional<ScreenInfo> GetScreen(const QWidget* widget) const override;
};

// The version numbers of a kernel release: "6.1.0-18-amd64" gives 6, 1, 0.
void ReadKernelNumbers(const std::string& release, OsInfo& os);

// The parts of the report, each line ended by "\r\n"; empty without the data.
std::string GetOsInfo(const std::optional<OsInfo>& os);
std::string GetCpuInfo(const std::optional<teskra::platform::CpuInfo>& cpu);
std::string GetMemoryInfo(const std::optional<teskra::platform::MemoryInfo>& memory);
std::string GetScreenInfo(const std::optional<ScreenInfo>& screen);

// The build date as "Mar 4 2024", from the compiler's "Mar  4 2024".
std::string FormatBuildDate(const char* compiler_date);
