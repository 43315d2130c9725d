#pragma once

// What the three parts of a support estimate (rock bolts, steel sets,
// shotcrete) share: the switch that lets the part count, the tunnel diameter
// it is sized for, and whether its lengths are typed in feet.
class CSupportEstimatePart
{
public:
    // A foot in metres as the capacity tables were always fed it: 0.3048 held
    // in single precision, so imperial totals match the published values.
    static constexpr double kFootInMetres = 0.3047999902464003;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    double GetDiameter() const { return m_diameter; }
    void SetDiameter(double diameter) { m_diameter = diameter; }
    bool IsImperial() const { return m_imperial; }
    void SetImperial(bool imperial) { m_imperial = imperial; }

    bool operator==(const CSupportEstimatePart&) const = default;

protected:
    // Disabled, D = 1, metric.
    void ResetCommon();
    // Enabled flag and diameter; the unit flag stays the receiver's.
    void CopyCommonFrom(const CSupportEstimatePart& other);
    // A length as typed (metres, or feet when imperial) in metres.
    double ToMetres(double length) const { return m_imperial ? length * kFootInMetres : length; }
    // The capacity formulas divide by lengths and raise them to negative
    // powers: anything but a finite positive length gives no capacity rather
    // than an infinite one.
    static bool IsUsableLength(double metres);

private:
    bool m_enabled = false;
    double m_diameter = 1.0;
    bool m_imperial = false;
};
