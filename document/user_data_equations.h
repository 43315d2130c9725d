#pragma once

#include "foundation/lists/name_value_list.h"

// The user's own quantities of the orientation study: named equations kept
// under the application key, the same for every model the user opens.

// Empty when none were ever stored or the key cannot be read.
CNameValueList LoadUserDataEquations();
// Replaces the stored list as a whole; false, with nothing changed, when the
// settings store refuses it.
bool StoreUserDataEquations(CNameValueList equations);
