#pragma once

#include <optional>
#include <string>

namespace teskra::platform {

// The login name of the user the program runs as (its effective user id);
// nothing when the user database has no name for it.
std::optional<std::string> LoginName();

}  // namespace teskra::platform
