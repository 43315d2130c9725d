/*
 * Keeps borrowed provider pointers in a fixed table and passes a request along them, lowest slot
 * first, so a lower slot takes precedence when two providers know the same id.
 */
#include "foundation/options/option_provider.h"

#include "foundation/options/option_request.h"

namespace {
bool IsSlot(int index)
{
    return index >= 0 && index < kOptionProviderSlots;
}
} // namespace

bool COptionProvider::GetOption(COptionRequest&)
{
    return false;
}

void ClearOptionProviders(COptionProviderTable& table)
{
    table.fill(nullptr);
}

int RegisterOptionProvider(COptionProviderTable& table, COptionProvider* provider, int index)
{
    // The index comes back even when nothing was stored, so the result does not tell whether the
    // provider was registered.
    if (IsSlot(index) && !table[static_cast<std::size_t>(index)])
        table[static_cast<std::size_t>(index)] = provider;
    return index;
}

COptionProvider* GetOptionProvider(const COptionProviderTable& table, int index)
{
    return IsSlot(index) ? table[static_cast<std::size_t>(index)] : nullptr;
}

bool QueryOptionProviders(const COptionProviderTable& table, COptionRequest& request)
{
    for (COptionProvider* provider : table) {
        if (!provider)
            continue;
        provider->GetOption(request);
        if (request.IsAnswered())
            return true;
    }
    return false;
}
