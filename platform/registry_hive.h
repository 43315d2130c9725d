#pragma once
// The predefined roots of the registry that the store keeps.

#include <array>
#include <optional>
#include <string_view>

namespace teskra::platform {

enum class Hive { ClassesRoot, CurrentUser, LocalMachine };

inline constexpr std::array<Hive, 3> kAllHives = {Hive::ClassesRoot, Hive::CurrentUser, Hive::LocalMachine};

// "HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE".
std::string_view HiveName(Hive hive);
// The hive whose name matches without regard to case.
std::optional<Hive> HiveFromName(std::string_view name);

}  // namespace teskra::platform
