/*
 * Loads and stores the user's equation list through one Exchange call on a shared registry key,
 * whose flag selects reading or writing.
 */
#include "document/user_data_equations.h"

#include <string>

#include "document/registry_paths.h"

namespace {

std::string EquationsKey() { return std::string(kAppRegistryKey) + "\\UserDataEquations"; }

}  // namespace

CNameValueList LoadUserDataEquations()
{
    CNameValueList equations;
    equations.Exchange(EquationsKey(), false);
    return equations;
}

bool StoreUserDataEquations(CNameValueList equations) { return equations.Exchange(EquationsKey(), true); }
