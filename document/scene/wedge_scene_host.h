#pragma once

#include "platform/colour_ref.h"

#include <vector>

class CBoltPropertyList;
class CDisplayOptions;
class CEnt_MeasureLine;
class CFieldStressSettings;
class CJointSetList;
class CProjectSettings;

// What the wedge scene reads of its document. The document implements it;
// tests implement it with plain members. Everything is read when asked, so
// the scene never keeps a copy that could go stale.
class IWedgeSceneHost {
public:
    virtual ~IWedgeSceneHost() = default;

    virtual const CDisplayOptions& GetDisplayOptions() const = 0;
    // Units, tunnel axis and design factor of safety.
    virtual const CProjectSettings& GetProjectSettings() const = 0;
    virtual const CFieldStressSettings& GetFieldStressSettings() const = 0;
    virtual const CJointSetList& GetJointSetList() const = 0;
    virtual const CBoltPropertyList& GetBoltProperties() const = 0;
    // Per segment of the opening section, the shotcrete layer indices on it,
    // the outermost last; empty when the document has no shotcrete layers.
    virtual std::vector<std::vector<int>> GetSegmentShotcreteLayers() const = 0;
    // Whether one of the document's scale-wedge entries applies to the slot.
    virtual bool IsSlotScaled(int slot) const = 0;
    // The line of the visibility limits; null when the document has none.
    virtual const CEnt_MeasureLine* GetLimitLine() const = 0;
};
