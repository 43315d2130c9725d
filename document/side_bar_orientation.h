#pragma once

#include <array>
#include <string>

#include "document/direct_edit.h"

class CTeskraDoc;

// The eight orientation inputs of the side bar: the tunnel axis and the dip
// and dip direction of the joints selected as A, B and C, in degrees.
struct CSideBarOrientation {
    double trend = 0.0;
    double plunge = 0.0;
    std::array<double, 3> dip{};
    std::array<double, 3> dipDirection{};

    static CSideBarOrientation Read(const CTeskraDoc& document);
    // Trend in [-360, 360], plunge in [-180, 180], dips in [0, 90], dip
    // directions in [0, 360], all closed.
    bool IsInRange() const;
    bool operator==(const CSideBarOrientation&) const = default;
    // Writes the eight values into the model, computes once (keepScan keeps
    // the orientation scan results) and records the change as an undo step
    // of its own, named after what changed; the changes of one edit (the same
    // box still being typed in) are one step (CTeskraDoc::RecordDirectChange).
    // Values equal to the model's change nothing: false.
    bool Apply(CTeskraDoc& document, bool keepScan, EDirectEdit edit = EDirectEdit::None) const;
};

// Reads one typed input strictly. A text of two or more characters starting
// with "." gets a "0" in front (the caller shows the new text); a text ending
// with "." is not finished yet and fails, as does anything ParseDouble
// refuses ("-" alone, "12abc", "nan", "inf", hexadecimal).
bool ReadSideBarInput(std::string& text, double& value);
