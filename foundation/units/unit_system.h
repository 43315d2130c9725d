#pragma once

#include <string>

// The system of units a document's values are expressed in. It converts
// nothing: switching the code only changes the labels that every dialog,
// report and chart prints beside a number.

// Forms of the force-based labels.
inline constexpr int kUnitFormShort = 100;
inline constexpr int kUnitFormLong = 101;

// Unit system codes.
inline constexpr int kUnitsMetricTonnes = 1;
inline constexpr int kUnitsMetricMPa = 2;
inline constexpr int kUnitsImperialTons = 3;
inline constexpr int kUnitsImperialKsf = 4;

std::string UnitSystemName(int type);
std::string UnitSystemDescription(int type);
std::string UnitSystemQuantities(int type);

// Whether a code names one of the four unit systems.
bool IsValidUnitSystemType(int type);

class CUnitSystem {
public:
    enum class Direction { ToText, FromText };

    CUnitSystem() = default;
    explicit CUnitSystem(int type) : m_type(type) {}
    CUnitSystem(const CUnitSystem&) = default;
    CUnitSystem& operator=(const CUnitSystem&) = default;
    virtual ~CUnitSystem() = default;

    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    bool IsSameType(const CUnitSystem& other) const { return m_type == other.m_type; }
    bool IsMetric() const;

    // ToText: text becomes the current system's name. FromText: the first of
    // the four names equal to text (case-sensitive) sets the code; no match
    // leaves the code alone.
    void ExchangeName(Direction direction, std::string& text);

    // Centimetres to metres or inches to feet; DBL_MAX for an unknown code.
    double SmallToLargeLength(double value) const;

    // -- Undecorated units
    std::string GetLengthUnit() const;
    std::string GetSmallLengthUnit() const;
    std::string GetAreaUnit() const;
    std::string GetVolumeUnit() const;
    std::string GetForceUnit(int form) const;
    std::string GetStressUnit(int form) const;
    std::string GetStrengthUnit(int form) const;
    std::string GetUnitWeightUnit(int form) const;
    std::string GetForcePerLengthUnit(int form) const;

    // -- Labels: prefix + unit + suffix
    std::string GetLengthLabel() const;
    std::string GetSmallLengthLabel() const;
    std::string GetAreaLabel() const;
    std::string GetVolumeLabel() const;
    std::string GetLongForceLabel() const;
    std::string GetForceLabel(int form) const;
    std::string GetStressLabel(int form) const;
    std::string GetStrengthLabel(int form) const;
    std::string GetUnitWeightLabel(int form) const;
    std::string GetForcePerLengthLabel(int form) const;
    // The decoration without a unit; a prefix or suffix of exactly one blank
    // is left out so that an empty unit does not leave a stray blank.
    std::string GetBlankLabel() const;

    std::string Decorate(const std::string& unit) const;

    const std::string& GetLabelPrefix() const { return m_labelPrefix; }
    const std::string& GetLabelSuffix() const { return m_labelSuffix; }
    void SetLabelPrefix(const std::string& prefix) { m_labelPrefix = prefix; }
    void SetLabelSuffix(const std::string& suffix) { m_labelSuffix = suffix; }

private:
    int m_type = kUnitsMetricTonnes;
    std::string m_labelPrefix;
    std::string m_labelSuffix;
};
