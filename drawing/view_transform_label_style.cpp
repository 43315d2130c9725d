/*
 * Reads the label settings from a key under HKEY_CURRENT_USER and hands them to ApplyLabelStyle in
 * one go, so a key that cannot be opened leaves the view's current style as it was.
 */
#include "drawing/view_transform.h"
#include "foundation/registry/registry_key.h"

// The coordinate label style as the views keep it in the registry.
bool CViewTransform::ReadLabelStyle(const std::string& key_path,
                                    teskra::platform::RegistryStore* store) {
  CRegistryKey key = store ? CRegistryKey(store) : CRegistryKey();
  if (!key.SetRootKey(HKEY_CURRENT_USER) || !key.OpenKey(key_path, false, KEY_ALL_ACCESS)) {
    return false;
  }
  CLabelStyle style;
  // The fields of a fresh CLabelStyle serve as fallbacks here, not those of the style in use.
  style.font_face = key.ReadString("fontface", style.font_face);
  style.font_size = key.ReadInt("fontsize", style.font_size);
  style.decimals = key.ReadInt("num decimals", style.decimals);
  style.text_colour = key.ReadColour("fgcolor", style.text_colour);
  style.background_colour = key.ReadColour("bkcolor", style.background_colour);
  style.transparent = key.ReadBool("transparent", 0) != 0;
  const bool show = key.ReadBool("show", 0) != 0;
  const bool show_vertex = key.ReadBool("show vertex", 0) != 0;
  ApplyLabelStyle(style, show, show_vertex);
  return true;
}
