/*
 * Keeps a page's name, margins and orientation beside the box tree it inherits, and resets them
 * together.
 */
#include "widgets/page_layout.h"

CPageLayout::CPageLayout() { CPageLayout::Reset(); }

CPageLayout::CPageLayout(int direction, const std::string& name) {
  CPageLayout::Reset();
  SetDirection(direction);
  m_name = name;
}

void CPageLayout::SetUnits(bool inches, bool recursive, bool convert) {
  // The margins go first, while IsInches() still reports the old unit that this test compares
  // against.
  if (convert && inches != IsInches()) {
    m_margins = {ConvertLength(m_margins.left, inches), ConvertLength(m_margins.top, inches),
                 ConvertLength(m_margins.right, inches), ConvertLength(m_margins.bottom, inches)};
  }
  CLayoutBox::SetUnits(inches, recursive, convert);
}

void CPageLayout::Reset() {
  CLayoutBox::Reset();
  SetContainer(0, BoxSizeMode::Share, -1.0);
  m_name.clear();
  m_margins = {};
  m_portrait = false;
}
