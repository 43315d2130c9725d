/*
 * Runs the loading of coordinate label styles against an in-memory registry store. A read from an
 * absent key must fail and leave the defaults alone, while a read from a written key must replace
 * just the values found there, with the numbers brought into range.
 */
#include <gtest/gtest.h>

#include "drawing/view_transform.h"
#include "foundation/registry/registry_key.h"
#include "platform/memory_registry_store.h"

namespace {

using teskra::platform::MemoryRegistryStore;

TEST(LabelStyleRegistry, MissingKeyKeepsTheCurrentStyle) {
  MemoryRegistryStore store;
  CViewTransform viewport;
  EXPECT_FALSE(viewport.ReadLabelStyle("Software\\Test\\Coordinates", &store));
  EXPECT_EQ(viewport.LabelStyle().font_face, "Arial");
  EXPECT_EQ(viewport.LabelStyle().font_size, 9);
  EXPECT_EQ(viewport.LabelStyle().decimals, 3);
}

// Numbers from the registry are clamped before any use.
TEST(LabelStyleRegistry, ReadsAndClampsTheStoredValues) {
  MemoryRegistryStore store;
  CRegistryKey writer(&store);
  ASSERT_TRUE(writer.OpenKey("Software\\Test\\Coordinates", true));
  writer.WriteString("fontface", "Courier New");
  writer.WriteInt("fontsize", 5000);
  writer.WriteInt("num decimals", -7);
  writer.WriteColour("fgcolor", 0x0000FF);
  writer.WriteBool("transparent", 1);
  writer.WriteBool("show vertex", 1);
  CViewTransform viewport;
  ASSERT_TRUE(viewport.ReadLabelStyle("Software\\Test\\Coordinates", &store));
  EXPECT_EQ(viewport.LabelStyle().font_face, "Courier New");
  EXPECT_EQ(viewport.LabelStyle().font_size, 200);
  EXPECT_EQ(viewport.LabelStyle().decimals, 0);
  EXPECT_EQ(viewport.LabelStyle().text_colour, 0x0000FFu);
  // No background colour is written above, so white is the value the viewport already held; the
  // coordinate label flag likewise stays false for lack of a stored value.
  EXPECT_EQ(viewport.LabelStyle().background_colour, 0xFFFFFFu);
  EXPECT_TRUE(viewport.LabelStyle().transparent);
  EXPECT_FALSE(viewport.GetShowCoordinateLabels());
  EXPECT_TRUE(viewport.GetShowVertexLabels());
}

}  // namespace
