#pragma once

#include "platform/colour_ref.h"

#include <vector>

class CBoltPropertyList;
class CDisplayOptions;
class CEnt_MeasureLine;
class CEnt_SpotBolts;
class CFieldStressSettings;
class CJointPropertyList;
class CJointSetList;
class CProjectSettings;
class CShotcreteProperty;

// Interaction modes of the 3D views that change how the scene draws.
inline constexpr int kEditModeMeasure = 31;
inline constexpr int kEditModeMoveSpotBolts = 34;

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
    virtual const CJointPropertyList& GetJointProperties() const = 0;
    virtual const CBoltPropertyList& GetBoltProperties() const = 0;
    // The property of a perimeter shotcrete layer; null when the layer or
    // its property does not exist.
    virtual const CShotcreteProperty* GetShotcreteLayerProperty(int layer) const = 0;
    // Per segment of the opening section, the shotcrete layer indices on it,
    // the outermost last; empty when the document has no shotcrete layers.
    virtual std::vector<std::vector<int>> GetSegmentShotcreteLayers() const = 0;
    // Whether one of the document's scale-wedge entries applies to the slot.
    virtual bool IsSlotScaled(int slot) const = 0;
    // The line of the visibility limits; null when the document has none.
    virtual const CEnt_MeasureLine* GetLimitLine() const = 0;
    // The interaction mode all views of the document share (31 measuring,
    // 34 moving spot bolts, 0 none).
    virtual int GetEditMode() const = 0;
    // The spot bolts a 3D view moves by their ends; null when there are none.
    virtual CEnt_SpotBolts* GetSpotBolts() const = 0;
};
