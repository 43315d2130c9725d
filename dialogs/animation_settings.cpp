/*
 * Loads or stores the Animation settings through one routine, so both directions use the same
 * value names in the same order.
 */
#include "dialogs/animation_settings.h"

#include "foundation/registry/app_registry_key.h"
#include "foundation/registry/registry_key.h"

namespace {

// Indexed by Speed, so the order here must follow the enumerators: entry 1 belongs to the wedge
// translation.
constexpr std::array<const char*, CAnimationSettings::kSpeedCount> kFractionNames = {
    "m_tunnel_fraction", "m_wedge_fraction", "m_cycle_fraction"};
constexpr const char* kDirectionName = "m_wedge_direction_flag";

}  // namespace

bool CAnimationSettings::Exchange(bool storing) {
  CRegistryKey key;
  if (!key.OpenKey(GetAppDefaultsRegistryKey() + kRegistryKey, storing)) return false;
  key.SetStoring(storing);
  if (storing) key.BeginWrites();
  for (std::size_t i = 0; i < fractions.size(); ++i) key.ExchangeDouble(kFractionNames[i], fractions[i]);
  key.ExchangeInt(kDirectionName, direction);
  // A stored direction of no known kind reads as both ways.
  if (direction < kInsideTunnel || direction > kInsideAndOutside) direction = kInsideAndOutside;
  // Loading succeeds once the key has opened, whatever values it held; storing also needs the
  // commit to succeed.
  return !storing || key.CommitWrites();
}
