#pragma once

#include <string>

#include "widgets/layout_box.h"
#include "widgets/page_rect.h"

// A named page layout: the root box of the tree, with the page margins, the
// orientation and, in the root's own flags, the unit and whether borders
// print.
class CPageLayout : public CLayoutBox {
 public:
  // A container side by side, no name, margins 0, landscape.
  CPageLayout();
  CPageLayout(int direction, const std::string& name);

  // Converting to the other unit converts the margins too.
  void SetUnits(bool inches, bool recursive, bool convert) override;
  void Reset() override;

  const std::string& GetName() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }
  const CPageMargins& GetMargins() const { return m_margins; }
  void SetMargins(const CPageMargins& margins) { m_margins = margins; }
  bool IsPortrait() const { return m_portrait; }
  void SetPortrait(bool portrait) { m_portrait = portrait; }
  using CLayoutBox::SetDirection;

 private:
  std::string m_name;
  CPageMargins m_margins;
  bool m_portrait = false;
};
