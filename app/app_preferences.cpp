#include "app/app_preferences.h"

#include <cmath>
#include <string>

#include "app/initial_view_kind.h"
#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "model/view_kinds.h"

namespace {

// The code of a stored text among (text, code) choices; the default for any other text.
template <std::size_t N>
int CodeOfText(const std::string& text, const std::pair<const char*, int> (&choices)[N], int default_code) {
  for (const auto& [choice, code] : choices) {
    if (text == choice) return code;
  }
  return default_code;
}

}  // namespace

void CAppPreferences::Read() {
  CRegistryKey key;
  if (key.OpenKey(std::string(kAppRegistryKey) + "\\Preferences", false, KEY_READ)) {
    flat_menus = key.ReadBool("XPMenuStyle", flat_menus ? 1 : 0) != 0;
    constexpr std::pair<const char*, int> kCopyFormats[] = {
        {"Bitmap", kCopyBitmap}, {"MetaFile", kCopyMetafile}, {"EnhancedMetaFile", kCopyEnhancedMetafile}};
    chart_copy_format = CodeOfText(key.ReadString("ChartCopyFormat", ""), kCopyFormats, chart_copy_format);
    constexpr std::pair<const char*, int> kDataTips[] = {
        {"Maximum", kDataTipMaximum}, {"Minimum", kDataTipMinimum}, {"None", kDataTipNone}};
    initial_data_tip_state =
        CodeOfText(key.ReadString("m_initial_data_tip_state", ""), kDataTips, initial_data_tip_state);
    maximize_perspective = key.ReadBool("MaximizePerspective", maximize_perspective ? 1 : 0) != 0;
    const int arc_disc = key.ReadInt("DxfArcDisc", dxf_arc_disc);
    if (arc_disc >= kMinArcDisc && arc_disc <= kMaxArcDisc) dxf_arc_disc = arc_disc;
    const double epsilon = key.ReadDouble("DxfEpsilon", dxf_epsilon);
    if (std::isfinite(epsilon) && epsilon >= 0.0 && epsilon <= kMaxDxfEpsilon) dxf_epsilon = epsilon;
    initial_view_kind = InitialViewKindFromTitle(key.ReadString("InitialView", GetViewKindTitle(kView3DWedges)));
    mdi_tabs_on = key.ReadBool("MDI_Tabs_On", mdi_tabs_on ? 1 : 0) != 0;
  }
  CRegistryKey side;
  if (side.OpenKey(std::string(kAppRegistryKey) + "\\DocForm", false, KEY_READ)) {
    side_bar_on_left = side.ReadBool("OnLeft", 0) != 0;
  }
}
