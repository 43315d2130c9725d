/*
 * Looks up the effective user id and copies the name, since later getpwuid calls may overwrite its
 * storage.
 */
#include "platform/login_name.h"

#include <pwd.h>
#include <unistd.h>

namespace teskra::platform {

std::optional<std::string> LoginName() {
  const passwd* entry = ::getpwuid(::geteuid());
  if (entry == nullptr || entry->pw_name == nullptr || *entry->pw_name == '\0') return std::nullopt;
  return std::string(entry->pw_name);
}

}  // namespace teskra::platform
