#pragma once

#include <string>

class CBoltPropertyList;
class CReport;
class CReportSection;
class CUnitSystem;

// Bolt type codes. 8005 is not a bolt type.
enum EBoltType
{
    kBoltMechanicallyAnchored = 8000,
    kBoltGroutedDowel = 8001,
    kBoltCableBolt = 8002,
    kBoltSplitSet = 8003,
    kBoltSwellex = 8004,
    kBoltSimpleForce = 8006,
    kBoltUserDefined = 8007,
};

// How the analysis reduces a bolt's capacity for its orientation to the joint.
enum EBoltEfficiencyMethod
{
    kEfficiencyTeskra20 = 0,
    kEfficiencyLinearTensionShear = 1,
    kEfficiencyCosineTensionShear = 2,
};

// The part common to the parameter set of every bolt type. Values are in the
// units of the document's unit system; nothing here converts them.
class CBoltTypeParams
{
public:
    int GetEfficiencyMethod() const { return m_efficiency_method; }
    // Accepts the methods 0-2 only.
    void SetEfficiencyMethod(int method);
    std::string GetEfficiencyMethodName() const { return EfficiencyMethodName(m_efficiency_method); }
    // The method's name; any unknown code is named as the cosine method.
    static std::string EfficiencyMethodName(int method);
    // Matches the names ignoring case; any other text gives the cosine method.
    static int ParseEfficiencyMethod(const std::string& text);

    bool IsUseShearStrength() const { return m_use_shear_strength; }
    void SetUseShearStrength(bool use) { m_use_shear_strength = use; }
    double GetShearStrength() const { return m_shear_strength; }
    void SetShearStrength(double value) { m_shear_strength = value; }
    // Whether the orientation efficiency is applied to the bolt.
    bool IsEfficiencyFactor() const { return m_efficiency_factor; }
    void SetEfficiencyFactor(bool apply) { m_efficiency_factor = apply; }

    // The set's report lines: its own values, then the shear strength and,
    // except for the simple bolt force type, the orientation efficiency. The
    // list gives the user-defined type its force diagram; it may be null.
    void AddToInfoReport(CReport& report, CReportSection& section, const CBoltPropertyList* list,
                         int boltType) const;

    // Every value equal; the sets of each type compare their own values too.
    bool operator==(const CBoltTypeParams&) const = default;

protected:
    CBoltTypeParams() = default;
    CBoltTypeParams(const CBoltTypeParams&) = default;
    CBoltTypeParams& operator=(const CBoltTypeParams&) = default;
    // Parameter sets live only as members of a bolt property.
    ~CBoltTypeParams() = default;

private:
    virtual void AddParameterLines(const CUnitSystem& units, CReportSection& section,
                                   const CBoltPropertyList* list) const = 0;
    void AddCommonLines(const CUnitSystem& units, CReportSection& section, int boltType) const;

    int m_efficiency_method = kEfficiencyCosineTensionShear;
    bool m_use_shear_strength = false;
    double m_shear_strength = 0.0;
    bool m_efficiency_factor = true;
};
