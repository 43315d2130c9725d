/*
 * Exercises how CAppPreferences is loaded from and saved to the registry, using an in-memory
 * store. Each test puts a MemoryRegistryStore in force through a CRegistryStoreScope before it
 * opens a key or calls Read or Write, because those calls take no store argument. Loading is
 * checked by seeding keys by hand and then calling Read. Saving is checked by reading the result
 * into a second object, or by looking at the raw values in the key.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/app_preferences.h"
#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"

namespace {

// Each row stores one value as an earlier run (or a hand edit) left it and
// reads the preferences back: a value outside what the Preferences dialog
// accepts keeps the default, as a missing one does.
TEST(AppPreferences, StoredValuesAreTakenOnlyWithinTheDialogsLimits) {
  // The store function seeds the open key before Read runs, and check judges the object
  // afterwards. A check looks only at the fields its row is about.
  struct Row {
    const char* name;
    std::function<void(CRegistryKey&)> store;
    std::function<bool(const CAppPreferences&)> check;
  };
  // The first row pins the defaults that the rejecting rows fall back on. For DxfArcDisc the
  // default is 16, so 0 and 10001 both read back as 16, while 10000, the largest accepted value,
  // is kept.
  const Row rows[] = {
      {"nothing stored",
       [](CRegistryKey&) {},
       [](const CAppPreferences& p) {
         return p.dxf_arc_disc == 16 && p.dxf_epsilon == 1e-8 && p.initial_view_kind == 120 &&
                p.chart_copy_format == 70 && p.initial_data_tip_state == 118 && !p.maximize_perspective &&
                p.mdi_tabs_on && !p.side_bar_on_left;
       }},
      {"InitialView Stereonet", [](CRegistryKey& k) { k.WriteString("InitialView", "Stereonet"); },
       [](const CAppPreferences& p) { return p.initial_view_kind == 111; }},
      {"InitialView Stereo", [](CRegistryKey& k) { k.WriteString("InitialView", "Stereo"); },
       [](const CAppPreferences& p) { return p.initial_view_kind == 120; }},
      {"DxfArcDisc 0", [](CRegistryKey& k) { k.WriteInt("DxfArcDisc", 0); },
       [](const CAppPreferences& p) { return p.dxf_arc_disc == 16; }},
      {"DxfArcDisc 10000", [](CRegistryKey& k) { k.WriteInt("DxfArcDisc", 10000); },
       [](const CAppPreferences& p) { return p.dxf_arc_disc == 10000; }},
      {"DxfArcDisc 10001", [](CRegistryKey& k) { k.WriteInt("DxfArcDisc", 10001); },
       [](const CAppPreferences& p) { return p.dxf_arc_disc == 16; }},
      {"DxfEpsilon 0.001", [](CRegistryKey& k) { k.WriteDouble("DxfEpsilon", 0.001); },
       [](const CAppPreferences& p) { return p.dxf_epsilon == 0.001; }},
      {"DxfEpsilon negative", [](CRegistryKey& k) { k.WriteDouble("DxfEpsilon", -1); },
       [](const CAppPreferences& p) { return p.dxf_epsilon == 1e-8; }},
      {"DxfEpsilon not a number", [](CRegistryKey& k) { k.WriteString("DxfEpsilon", "nan"); },
       [](const CAppPreferences& p) { return p.dxf_epsilon == 1e-8; }},
      {"ChartCopyFormat Bitmap", [](CRegistryKey& k) { k.WriteString("ChartCopyFormat", "Bitmap"); },
       [](const CAppPreferences& p) { return p.chart_copy_format == 69; }},
      {"ChartCopyFormat unknown", [](CRegistryKey& k) { k.WriteString("ChartCopyFormat", "Picture"); },
       [](const CAppPreferences& p) { return p.chart_copy_format == 70; }},
      {"data tips None", [](CRegistryKey& k) { k.WriteString("m_initial_data_tip_state", "None"); },
       [](const CAppPreferences& p) { return p.initial_data_tip_state == 116; }},
      {"tabs off", [](CRegistryKey& k) { k.WriteBool("MDI_Tabs_On", 0); },
       [](const CAppPreferences& p) { return !p.mdi_tabs_on; }},
  };
  for (const Row& row : rows) {
    // A failed check reports only that a predicate was false, so the trace is what names the row.
    SCOPED_TRACE(row.name);
    // A new store for each row keeps a value seeded by one row from reaching the next.
    teskra::platform::MemoryRegistryStore store;
    CRegistryStoreScope scope(&store);
    CRegistryKey key;
    // A failure here ends the whole test, not just this row, whereas the EXPECT below lets the
    // remaining rows run.
    ASSERT_TRUE(key.OpenKey(std::string(kAppRegistryKey) + "\\Preferences", true));
    row.store(key);
    CAppPreferences preferences;
    preferences.Read();
    EXPECT_TRUE(row.check(preferences));
  }
}

TEST(AppPreferences, TheSideBarSideComesFromTheDocFormKey) {
  teskra::platform::MemoryRegistryStore store;
  CRegistryStoreScope scope(&store);
  CRegistryKey key;
  ASSERT_TRUE(key.OpenKey(std::string(kAppRegistryKey) + "\\DocForm", true));
  // The default is false, as the first table row shows, so a true result can only come from this
  // value.
  ASSERT_TRUE(key.WriteBool("OnLeft", 1));
  CAppPreferences preferences;
  preferences.Read();
  EXPECT_TRUE(preferences.side_bar_on_left);
}

// What Write stores, Read takes back; codes without a stored word are not
// written, so the next run keeps the defaults for them.
TEST(AppPreferences, WrittenPreferencesReadBackAndUnknownCodesAreLeftOut) {
  teskra::platform::MemoryRegistryStore store;
  CRegistryStoreScope scope(&store);
  CAppPreferences written;
  written.flat_menus = false;
  written.chart_copy_format = CAppPreferences::kCopyMetafile;
  written.initial_data_tip_state = CAppPreferences::kDataTipMinimum;
  written.maximize_perspective = true;
  // 360, 0.25 and 117 differ from the defaults 16, 1e-8 and 120, so a value lost on the way would
  // show up.
  written.dxf_arc_disc = 360;
  written.dxf_epsilon = 0.25;
  written.initial_view_kind = 117;
  written.side_bar_on_left = true;
  written.Write();
  // A separate object is read, so the values cannot simply be left over from the one that was
  // written.
  CAppPreferences read;
  read.Read();
  EXPECT_FALSE(read.flat_menus);
  EXPECT_EQ(read.chart_copy_format, CAppPreferences::kCopyMetafile);
  EXPECT_EQ(read.initial_data_tip_state, CAppPreferences::kDataTipMinimum);
  EXPECT_TRUE(read.maximize_perspective);
  EXPECT_EQ(read.dxf_arc_disc, 360);
  EXPECT_EQ(read.dxf_epsilon, 0.25);
  EXPECT_EQ(read.initial_view_kind, 117);
  EXPECT_TRUE(read.side_bar_on_left);

  // The first store still holds the words written above, which would hide a skipped write, so the
  // second half needs an empty one.
  teskra::platform::MemoryRegistryStore fresh;
  CRegistryStoreScope fresh_scope(&fresh);
  CAppPreferences odd;
  odd.chart_copy_format = 71;
  odd.initial_data_tip_state = 115;
  odd.initial_view_kind = 110;
  odd.Write();
  CRegistryKey key;
  ASSERT_TRUE(key.OpenKey(std::string(kAppRegistryKey) + "\\Preferences", false));
  // The fallback text comes back only when no value is stored, which also tells a missing value
  // from an empty one.
  for (const char* name : {"ChartCopyFormat", "m_initial_data_tip_state", "InitialView"})
    EXPECT_EQ(key.ReadString(name, "not written"), "not written") << name;
}

}  // namespace
