/*
 * Reads processor and memory facts from the Linux system. ReadCpuInfo loads /proc/cpuinfo and
 * leaves the picking to ParseCpuInfo, which works on text alone; ReadMemoryInfo asks sysinfo
 * instead.
 */
#include "platform/system_info.h"

#include <sys/sysinfo.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/number_text.h"
#include "platform/text_trim.h"

namespace teskra::platform {

namespace {

constexpr std::string_view kBlanks = " \t\r";

}  // namespace

std::optional<CpuInfo> ParseCpuInfo(std::string_view text) {
  CpuInfo cpu;
  while (!text.empty()) {
    // Without a final newline, find gives npos and the line runs to the end of the text; the
    // capped remove_prefix then empties the text and ends the loop.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // A blank line ends the first processor's block.
    if (TrimText(line, kBlanks).empty()) {
      // Blank lines before the first find are skipped. Stopping after it keeps a second processor
      // from filling in what the first one lacks.
      if (cpu.mhz || cpu.vendor) break;
      continue;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view key = TrimText(line.substr(0, colon), kBlanks);
    const std::string_view value = TrimText(line.substr(colon + 1), kBlanks);
    if (key == "vendor_id" && !value.empty() && !cpu.vendor) cpu.vendor = std::string(value);
    if (key == "cpu MHz" && !cpu.mhz) {
      // 2893.437 becomes 2893. The upper bound keeps the rounded number within int; a speed
      // outside the range leaves mhz empty.
      if (const auto mhz = ParseDouble(value); mhz && *mhz > 0 && *mhz < 1e6) cpu.mhz = static_cast<int>(std::lround(*mhz));
    }
  }
  if (!cpu.mhz && !cpu.vendor) return std::nullopt;
  return cpu;
}

std::optional<CpuInfo> ReadCpuInfo() {
  std::ifstream file("/proc/cpuinfo");
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return ParseCpuInfo(text.str());
}

std::optional<MemoryInfo> ReadMemoryInfo() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return std::nullopt;
  // sysinfo counts in blocks of mem_unit bytes: 2,000,000 blocks of 4096 are 8,192,000,000 bytes.
  // A unit of 0 is taken as single bytes.
  const double unit = info.mem_unit > 0 ? static_cast<double>(info.mem_unit) : 1.0;
  MemoryInfo memory;
  memory.total_physical_bytes = static_cast<double>(info.totalram) * unit;
  memory.available_physical_bytes = (static_cast<double>(info.freeram) + static_cast<double>(info.bufferram)) * unit;
  memory.total_virtual_bytes = (static_cast<double>(info.totalram) + static_cast<double>(info.totalswap)) * unit;
  return memory;
}

}  // namespace teskra::platform
