#pragma once

#include <optional>
#include <string>

// The name followed by a hyphen and the user's login name, so that names
// shared across the machine (the single-instance lock) are per user. Logins
// carry no domain here, so only the user name is added. Without a user name
// the name comes back unchanged.
std::string AppendUserQualifier(const std::string& name);
// The same with the user name given (nothing or empty: no user name).
std::string AppendUserQualifier(const std::string& name, const std::optional<std::string>& user);
