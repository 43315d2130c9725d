#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace teskra::platform {

// What the machine tells about its processor and memory, for the report a
// user sends to technical support. Each part is optional: a value the system
// does not give is left out of the report, never guessed.

struct CpuInfo {
  std::optional<int> mhz;
  std::optional<std::string> vendor;
};

// The first processor of a /proc/cpuinfo text ("cpu MHz", "vendor_id");
// nullopt when the text gives neither.
std::optional<CpuInfo> ParseCpuInfo(std::string_view text);
std::optional<CpuInfo> ReadCpuInfo();

struct MemoryInfo {
  double total_physical_bytes = 0.0;
  double available_physical_bytes = 0.0;  // free and buffer memory
  double total_virtual_bytes = 0.0;       // physical and swap
};

std::optional<MemoryInfo> ReadMemoryInfo();

}  // namespace teskra::platform
