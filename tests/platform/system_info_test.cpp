/*
 * Feeds ParseCpuInfo fixed texts, so its results do not depend on the processor at hand, and then
 * reads the real memory figures, for which only rough bounds can be checked.
 */
#include "platform/system_info.h"

#include <gtest/gtest.h>

namespace teskra::platform {
namespace {

TEST(SystemInfo, TheFirstProcessorOfCpuInfoIsRead) {
  const struct {
    const char* name;
    const char* text;
    std::optional<int> mhz;
    std::optional<std::string> vendor;
    // False when neither speed nor vendor is found; ParseCpuInfo must then return nothing at all,
    // and the loop skips the field checks.
    bool any;
  } rows[] = {
      {"x86", "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\ncpu MHz\t\t: 2399.6\n\n"
              "processor\t: 1\nvendor_id\t: AuthenticAMD\ncpu MHz\t\t: 3000.0\n",
       2400, "GenuineIntel", true},
      {"speed only", "processor : 0\ncpu MHz : 1800.000\n", 1800, std::nullopt, true},
      {"no speed or vendor (an ARM board)", "processor : 0\nBogoMIPS : 48.00\nCPU implementer : 0x41\n",
       std::nullopt, std::nullopt, false},
      {"a speed that is no number", "vendor_id : X\ncpu MHz : fast\n", std::nullopt, "X", true},
      {"empty", "", std::nullopt, std::nullopt, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto cpu = ParseCpuInfo(row.text);
    ASSERT_EQ(cpu.has_value(), row.any);
    if (!cpu) continue;
    EXPECT_EQ(cpu->mhz, row.mhz);
    EXPECT_EQ(cpu->vendor, row.vendor);
  }
}

TEST(SystemInfo, MemoryOfThisMachineIsPlausible) {
  const auto memory = ReadMemoryInfo();
  ASSERT_TRUE(memory);
  EXPECT_GT(memory->total_physical_bytes, 64.0 * 1024 * 1024);
  EXPECT_LE(memory->available_physical_bytes, memory->total_physical_bytes);
  EXPECT_GE(memory->total_virtual_bytes, memory->total_physical_bytes);
}

}  // namespace
}  // namespace teskra::platform
