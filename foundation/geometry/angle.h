#pragma once

// An angle that knows whether it holds degrees or radians and can be brought
// into one of three ranges, in its own unit:
//   1  [0, 360)     [0, 2*pi)
//   2  [-180, 180)  [-pi, pi)
//   3  [-360, 360)  [-2*pi, 2*pi)
// Any other range leaves the value as it is.

inline constexpr int kAngleRangeFullTurn = 1;
inline constexpr int kAngleRangeHalfTurns = 2;
inline constexpr int kAngleRangeTwoTurns = 3;

double DegreesToRadians(double degrees);
double RadiansToDegrees(double radians);

// The value brought into the range in its own unit; a non-finite value comes
// back unchanged.
double NormalizeAngle(double value, int radians, int range);

// Into [0, 360) for flag 0, [0, 2*pi) for flag 1; any other flag changes nothing.
// False (angle unchanged) for an infinite or NaN angle.
bool NormalizeAngleValue(int radians, double& angle);

class CAngle {
public:
    CAngle() = default;
    CAngle(double value, int radians, int range);

    void Set(double value, int radians, int range);
    // False, value unchanged, when the value is infinite or NaN.
    bool Normalise(int range);

    double GetRadians() const;
    double GetDegrees() const;
    bool IsRadians() const { return m_radians == 1; }
    double Cos() const;
    double Sin() const;
    // Adds the other angle converted to this one's unit; no normalisation.
    void Add(const CAngle& other);

private:
    double m_value = 0.0;
    int m_radians = 1;
};

// A shared angle of 180 degrees, never normalised.
const CAngle& Angle180Degrees();
