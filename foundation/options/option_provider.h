#pragma once

#include <array>

class COptionRequest;

// Something below the document that can answer option requests.
class COptionProvider {
public:
    virtual ~COptionProvider() = default;
    // Answers through the request when the id is known; the base knows none.
    // The result means nothing: callers look at the request's answered flag.
    virtual bool GetOption(COptionRequest& request);

    // Providers hold no state of their own; records derived from this one
    // compare by their own fields.
    bool operator==(const COptionProvider&) const = default;
};

inline constexpr int kOptionProviderSlots = 20;

// The document's table of providers; it borrows them, each is a member of
// the document and lives as long as the table.
using COptionProviderTable = std::array<COptionProvider*, kOptionProviderSlots>;

void ClearOptionProviders(COptionProviderTable& table);
// Fills an empty slot 0-19; a taken slot keeps its first provider. Returns index.
int RegisterOptionProvider(COptionProviderTable& table, COptionProvider* provider, int index);
// Null for an empty slot or an index outside 0-19.
COptionProvider* GetOptionProvider(const COptionProviderTable& table, int index);
// Asks the providers in slot order until one answers; false when none did.
bool QueryOptionProviders(const COptionProviderTable& table, COptionRequest& request);
