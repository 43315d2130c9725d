/*
 * Joins a name and a user name with a hyphen; the one-argument form passes in the login name the
 * platform reports.
 */
#include "document/user_qualifier.h"

#include "platform/login_name.h"

std::string AppendUserQualifier(const std::string& name)
{
    return AppendUserQualifier(name, teskra::platform::LoginName());
}

std::string AppendUserQualifier(const std::string& name, const std::optional<std::string>& user)
{
    if (!user || user->empty())
        return name;
    return name + "-" + *user;
}
