#pragma once

#include <string>
#include <vector>

#include "platform/colour_ref.h"

// A wedge choice list with an image per item (the side bar's and the dialogs'
// wedge combos implement it): colour swatches for the wedge slots, icons for
// the wedge groups.
class IWedgeComboBox {
public:
    virtual ~IWedgeComboBox() = default;

    // Replaces the images: one 16 x 15 swatch per colour, then the icons.
    virtual void SetImages(const std::vector<COLORREF>& swatches, const std::vector<int>& icon_ids) = 0;
    virtual void ResetContent() = 0;
    virtual void AddItem(const std::string& text, int data, bool enabled) = 0;
    // A separator line under the last item added.
    virtual void AddSeparatorUnderLastItem() = 0;
    // The data of the selected item; -1 when none is selected.
    virtual int GetSelectedData() const = 0;
    virtual void SelectData(int data) = 0;
};
