/*
 * Reads facts about the machine and turns them into lines of text for a support report.
 * CSystemInfo gathers the data through Qt and the platform readers, and the Get...Info functions
 * format whatever was found. A missing part travels as an empty optional and becomes an empty
 * string, so a caller can join all the parts without testing them.
 */
#include "dialogs/system_report.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QWidget>

#include "foundation/text/printf_text.h"
#include "platform/number_text.h"

std::optional<OsInfo> CSystemInfo::GetOs() const {
  OsInfo os;
  os.name = QSysInfo::prettyProductName().toStdString();
  os.kernel = QSysInfo::kernelVersion().toStdString();
  // Without a distribution name the whole part is dropped, even if the kernel release is known.
  if (os.name.empty()) return std::nullopt;
  ReadKernelNumbers(os.kernel, os);
  return os;
}

std::optional<teskra::platform::CpuInfo> CSystemInfo::GetCpu() const { return teskra::platform::ReadCpuInfo(); }

std::optional<teskra::platform::MemoryInfo> CSystemInfo::GetMemory() const {
  return teskra::platform::ReadMemoryInfo();
}

std::optional<ScreenInfo> CSystemInfo::GetScreen(const QWidget* widget) const {
  // Either call can give null, for example when no screen is connected, and the part is then left
  // out.
  const QScreen* screen = widget != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return std::nullopt;
  return ScreenInfo{screen->size().width(), screen->size().height(), screen->depth()};
}

void ReadKernelNumbers(const std::string& release, OsInfo& os) {
  int* numbers[] = {&os.major, &os.minor, &os.build};
  std::string_view rest = release;
  // Stops at the first piece that is no number or is not followed by a dot, and the remaining
  // fields keep their values: "5.15-generic" sets 5 and 15 and leaves build at 0. The upper limit
  // also makes the cast to int lossless.
  for (int* number : numbers) {
    const auto read = teskra::platform::ParseLeadingInt64(rest);
    if (!read || read->value < 0 || read->value > 1000000) return;
    *number = static_cast<int>(read->value);
    rest.remove_prefix(read->length);
    if (rest.empty() || rest.front() != '.') return;
    rest.remove_prefix(1);
  }
}

std::string GetOsInfo(const std::optional<OsInfo>& os) {
  if (!os) return {};
  std::string text = "OS: " + os->name + "\r\n";
  text += FormatText("OS Version (Major: %d  Minor: %d Build: %d)\r\n", os->major, os->minor, os->build);
  if (!os->kernel.empty()) text += "Linux " + os->kernel + "\r\n";
  return text;
}

std::string GetCpuInfo(const std::optional<teskra::platform::CpuInfo>& cpu) {
  if (!cpu) return {};
  std::string text;
  // Speed and vendor share one line, and either may be missing.
  if (cpu->mhz) text += FormatText("CPU Speed: %d Mhz ", *cpu->mhz);
  if (cpu->vendor) text += "CPU Vendor: " + *cpu->vendor;
  return text + "\r\n";
}

std::string GetMemoryInfo(const std::optional<teskra::platform::MemoryInfo>& memory) {
  if (!memory) return {};
  // Dividing by 1024.0 gives the double that "%9.0f" needs: 8589934592 bytes print as 8388608,
  // padded to nine places.
  return FormatText("Total Physical Memory: %9.0f KB\r\n", memory->total_physical_bytes / 1024.0) +
         FormatText("Available Physical Memory: %9.0f KB\r\n", memory->available_physical_bytes / 1024.0) +
         FormatText("Total Virtual Memory: %9.0f KB\r\n", memory->total_virtual_bytes / 1024.0);
}

std::string GetScreenInfo(const std::optional<ScreenInfo>& screen) {
  if (!screen) return {};
  return FormatText("Screen resolution: %d by %d, at %d bits per pixel\r\n", screen->width, screen->height,
                    screen->bits_per_pixel);
}

std::string FormatBuildDate(const char* compiler_date) {
  std::string date;
  bool blank = false;
  for (const char* c = compiler_date; *c != '\0'; ++c) {
    if (*c == ' ') {
      // A blank is only remembered here and written before the next visible character, so runs
      // shrink to one space and blanks at either end disappear.
      blank = !date.empty();
      continue;
    }
    if (blank) date += ' ';
    blank = false;
    date += *c;
  }
  return date;
}
