/*
 * Maps hives to their registry root names and back; the way back tries each of kAllHives, so a
 * hive missing from that array is never found by name.
 */
#include "platform/registry_hive.h"

#include "platform/registry_names.h"

namespace teskra::platform {

std::string_view HiveName(Hive hive) {
  switch (hive) {
    case Hive::ClassesRoot: return "HKEY_CLASSES_ROOT";
    case Hive::CurrentUser: return "HKEY_CURRENT_USER";
    case Hive::LocalMachine: break;
  }
  return "HKEY_LOCAL_MACHINE";
}

std::optional<Hive> HiveFromName(std::string_view name) {
  for (const Hive hive : kAllHives) {
    if (SameRegistryName(HiveName(hive), name)) return hive;
  }
  return std::nullopt;
}

}  // namespace teskra::platform
