#pragma once

#include <string>

#include "foundation/geometry/point2d.h"
#include "foundation/geometry/point3d.h"
#include "model/bolt_parameter_sets.h"
#include "platform/colour_ref.h"

class CBoltPropertyList;
class CReport;
class CReportSection;

// What kind of rock bolt a support item installs and how strong it is. A
// property keeps one parameter set for every type, so switching the type
// keeps the values entered for the others.
class CBoltProperty
{
public:
    // Type mechanically anchored, named "Bolt Property", pure blue, every set
    // with the defaults of the unit system.
    explicit CBoltProperty(int unitSystem = 1);

    int GetType() const { return m_type; }
    // Accepts the seven bolt types only (not 8005).
    void SetType(int type);
    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    COLORREF GetColour() const { return m_colour; }
    void SetColour(COLORREF colour) { m_colour = colour; }

    // The parameter set of the current type.
    const CBoltTypeParams* GetTypeParams() const;
    CBoltTypeParams* GetTypeParams();

    // -- The seven parameter sets, current type or not
    const CMechanicallyAnchoredParams& GetMechanicallyAnchored() const { return m_mechanically_anchored; }
    CMechanicallyAnchoredParams& GetMechanicallyAnchored() { return m_mechanically_anchored; }
    const CGroutedDowelParams& GetGroutedDowel() const { return m_grouted_dowel; }
    CGroutedDowelParams& GetGroutedDowel() { return m_grouted_dowel; }
    const CCableBoltParams& GetCableBolt() const { return m_cable_bolt; }
    CCableBoltParams& GetCableBolt() { return m_cable_bolt; }
    const CSplitSetParams& GetSplitSet() const { return m_split_set; }
    CSplitSetParams& GetSplitSet() { return m_split_set; }
    const CSwellexParams& GetSwellex() const { return m_swellex; }
    CSwellexParams& GetSwellex() { return m_swellex; }
    const CSimpleBoltForceParams& GetSimpleBoltForce() const { return m_simple_bolt_force; }
    CSimpleBoltForceParams& GetSimpleBoltForce() { return m_simple_bolt_force; }
    const CUserDefinedBoltParams& GetUserDefined() const { return m_user_defined; }
    CUserDefinedBoltParams& GetUserDefined() { return m_user_defined; }

    // The display name ("Grouted Dowel") or file name ("grouted dowel") of a
    // type; for an unknown type the name of 8000 with found false.
    static std::string GetTypeName(int type, bool display, bool* found = nullptr);
    // Matches the names ignoring case, so either form's text is accepted; an
    // unmatched text gives 8000 with found false.
    static int ParseTypeName(const std::string& text, bool display, bool* found = nullptr);

    // Resets the strengths and capacities of every set to the unit system's
    // defaults; type, name, colour, flags and settings stay.
    void SetUnitDefaults(int unitSystem);

    // The start of the grouted part of a grouted dowel running from the
    // collar to the tip; false, with the point untouched, for other types.
    bool GetBondedPoint2D(const CPoint2D& collar, const CPoint2D& tip, CPoint2D& bonded) const;
    bool GetBondedPoint3D(const CPoint3D& collar, const CPoint3D& tip, CPoint3D& bonded) const;

    // Type, name, colour and all seven sets equal.
    bool IsEqual(const CBoltProperty& other) const { return *this == other; }
    bool operator==(const CBoltProperty&) const = default;

    // The type line and the current set's lines.
    void AddToInfoReport(CReport& report, CReportSection& section, const CBoltPropertyList* list) const;

private:
    int m_type = kBoltMechanicallyAnchored;
    std::string m_name = "Bolt Property";
    COLORREF m_colour = MakeColour(0, 0, 255);
    CMechanicallyAnchoredParams m_mechanically_anchored;
    CGroutedDowelParams m_grouted_dowel;
    CCableBoltParams m_cable_bolt;
    CSplitSetParams m_split_set;
    CSwellexParams m_swellex;
    CSimpleBoltForceParams m_simple_bolt_force;
    CUserDefinedBoltParams m_user_defined;
};
