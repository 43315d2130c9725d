#pragma once

#include <string>

class CReport;

// Whether a pseudo-static seismic force acts on the wedges, in which direction
// and with which coefficients.
class CSeismicSettings
{
public:
    enum EDirectionType
    {
        kSliding = 9000,         // coefficient along each wedge's sliding direction
        kLocalXyz = 9001,        // coefficients along local x, y and z
        kNorthEastDown = 9002,   // coefficients along north, east and down
        kTrendPlunge = 9003,     // coefficient along the given trend and plunge
    };

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    int GetDirectionType() const { return m_direction_type; }
    // Accepts the direction types 9000-9003 only.
    void SetDirectionType(int type);
    double GetTrend() const { return m_trend; }
    void SetTrend(double degrees) { m_trend = degrees; }
    double GetPlunge() const { return m_plunge; }
    void SetPlunge(double degrees) { m_plunge = degrees; }
    double GetCoefficient() const { return m_coefficient; }
    void SetCoefficient(double value) { m_coefficient = value; }
    double GetCoefficientEastY() const { return m_coefficient_east_y; }
    void SetCoefficientEastY(double value) { m_coefficient_east_y = value; }
    double GetCoefficientDownZ() const { return m_coefficient_down_z; }
    void SetCoefficientDownZ(double value) { m_coefficient_down_z = value; }

    // File form: the model-file name, "sliding" for any unknown code.
    // Display form: the dialog name, empty for any unknown code.
    static std::string GetDirectionTypeName(int code, bool fileForm);
    // Compares the file names ignoring case; no match gives 9000 (and
    // found false).
    static int ParseDirectionType(const std::string& text, bool* found = nullptr);

    bool IsEqual(const CSeismicSettings& other) const;

    // The "Seismic Forces" section.
    void AddToInfoReport(CReport& report) const;

private:
    bool m_enabled = false;
    int m_direction_type = kSliding;
    double m_trend = 0.0;
    double m_plunge = 90.0;
    double m_coefficient = 0.0;
    double m_coefficient_east_y = 0.0;
    double m_coefficient_down_z = 0.0;
};
