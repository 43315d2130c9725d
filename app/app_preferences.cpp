/*
 * Moves the preferences between the struct's fields and two registry keys, turning coded choices
 * into texts and back through two small tables. Read hands most fields' present values in as the
 * defaults, so the struct must hold sensible values before the call. Write uses the same value
 * names and tables, so what it stores Read can take back.
 */
#include "app/app_preferences.h"

#include <cmath>
#include <string>

#include "app/initial_view_kind.h"
#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "model/view_kinds.h"

namespace {

constexpr const char* kPreferencesKey = "\\Preferences";
constexpr const char* kDocFormKey = "\\DocForm";

using Choice = std::pair<const char*, int>;
// These texts are the stored form. Changing one makes values already stored under it unknown, and
// they then fall back to the default.
constexpr Choice kCopyFormats[] = {{"Bitmap", CAppPreferences::kCopyBitmap},
                                   {"MetaFile", CAppPreferences::kCopyMetafile},
                                   {"EnhancedMetaFile", CAppPreferences::kCopyEnhancedMetafile}};
constexpr Choice kDataTips[] = {{"Maximum", CAppPreferences::kDataTipMaximum},
                                {"Minimum", CAppPreferences::kDataTipMinimum},
                                {"None", CAppPreferences::kDataTipNone}};

// The code of a stored text among (text, code) choices; the default for any other text.
template <std::size_t N>
int CodeOfText(const std::string& text, const Choice (&choices)[N], int default_code) {
  // The match is exact, including case: "maximum" is not "Maximum" and gives the default.
  for (const auto& [choice, code] : choices) {
    if (text == choice) return code;
  }
  return default_code;
}

// The stored text of a code; null for a code without one.
template <std::size_t N>
const char* TextOfCode(int code, const Choice (&choices)[N]) {
  for (const auto& [choice, choice_code] : choices) {
    if (code == choice_code) return choice;
  }
  return nullptr;
}

// Null leaves the value in the registry untouched, whatever it held before.
void WriteChoice(CRegistryKey& key, const char* name, const char* text) {
  if (text != nullptr) key.WriteString(name, text);
}

}  // namespace

void CAppPreferences::Read() {
  CRegistryKey key;
  if (key.OpenKey(std::string(kAppRegistryKey) + kPreferencesKey, false, KEY_READ)) {
    flat_menus = key.ReadBool("XPMenuStyle", flat_menus ? 1 : 0) != 0;
    chart_copy_format = CodeOfText(key.ReadString("ChartCopyFormat", ""), kCopyFormats, chart_copy_format);
    initial_data_tip_state =
        CodeOfText(key.ReadString("m_initial_data_tip_state", ""), kDataTips, initial_data_tip_state);
    maximize_perspective = key.ReadBool("MaximizePerspective", maximize_perspective ? 1 : 0) != 0;
    const int arc_disc = key.ReadInt("DxfArcDisc", dxf_arc_disc);
    // A number outside the limits is dropped, not clamped: a stored 20000 leaves the initial 16 in
    // place, not 10000.
    if (arc_disc >= kMinArcDisc && arc_disc <= kMaxArcDisc) dxf_arc_disc = arc_disc;
    const double epsilon = key.ReadDouble("DxfEpsilon", dxf_epsilon);
    // The finite test turns away NaN and infinities; zero is allowed, negative values are not.
    if (std::isfinite(epsilon) && epsilon >= 0.0 && epsilon <= kMaxDxfEpsilon) dxf_epsilon = epsilon;
    // A missing value is read as the title of kView3DWedges, so the fallback here is that kind and
    // not the field's present value.
    initial_view_kind = InitialViewKindFromTitle(key.ReadString("InitialView", GetViewKindTitle(kView3DWedges)));
    mdi_tabs_on = key.ReadBool("MDI_Tabs_On", mdi_tabs_on ? 1 : 0) != 0;
  }
  CRegistryKey side;
  if (side.OpenKey(std::string(kAppRegistryKey) + kDocFormKey, false, KEY_READ)) {
    // With the key present but the value missing, the bar goes to the right, whatever the field
    // held.
    side_bar_on_left = side.ReadBool("OnLeft", 0) != 0;
  }
}

// What the Preferences dialog edits; a code without a stored text writes
// nothing, so the next run keeps its default.
void CAppPreferences::Write() const {
  CRegistryKey key;
  if (key.OpenKey(std::string(kAppRegistryKey) + kPreferencesKey, true)) {
    key.WriteBool("XPMenuStyle", flat_menus ? 1 : 0);
    WriteChoice(key, "ChartCopyFormat", TextOfCode(chart_copy_format, kCopyFormats));
    WriteChoice(key, "m_initial_data_tip_state", TextOfCode(initial_data_tip_state, kDataTips));
    key.WriteBool("MaximizePerspective", maximize_perspective ? 1 : 0);
    key.WriteInt("DxfArcDisc", dxf_arc_disc);
    key.WriteDouble("DxfEpsilon", dxf_epsilon);
    const char* view = GetViewKindTitle(initial_view_kind);
    // A kind without a title yields an empty text, which is turned into null so that WriteChoice
    // skips it.
    WriteChoice(key, "InitialView", *view != '\0' ? view : nullptr);
  }
  CRegistryKey side;
  if (side.OpenKey(std::string(kAppRegistryKey) + kDocFormKey, true)) side.WriteBool("OnLeft", side_bar_on_left ? 1 : 0);
}
