#pragma once

// The generalised Hoek-Brown rock strength envelope
//   sigma1 = sigma3 + sigci (mb sigma3 / sigci + s)^a
// and the shear strength it gives on a plane under a normal stress. Stresses
// are compression-positive, in one consistent unit.
class CHoekBrownCriterion
{
public:
    // The envelope of sigci 30, mi 10, GSI 50, D 0.
    CHoekBrownCriterion();
    virtual ~CHoekBrownCriterion() = default;

    // Derives mb, s and a from the intact strength, mi, GSI and disturbance.
    void SetInputs(double sigci, double mi, double gsi, double disturbance);
    // Sets the envelope parameters directly.
    void SetEnvelope(double sigci, double mb, double s, double a);

    // The rock-mass compressive strength sigci s^a and the (negative) tensile
    // strength -s sigci / mb; the other two outputs are mb and a.
    void GetEnvelope(double& sigmaC, double& sigmaT, double& mb, double& a) const;

    // The shear strength at a normal stress. Always writes a defined value:
    // 0 beyond the tensile limit, and 0 with false when the envelope is not
    // usable or the iteration does not converge.
    bool GetShearStrength(double sigmaN, double& tau) const;

    // -- Balmer's relations at a minor principal stress sigma3. Below the
    // tensile limit sigma1 and tau are 0 and the normal stress is sigma_t.
    double GetMajorPrincipalStress(double sigma3) const;
    double GetNormalStress(double sigma3) const;
    double GetShearStressAt(double sigma3) const;

    double GetMb() const { return m_mb; }
    double GetS() const { return m_s; }
    double GetA() const { return m_a; }
    double GetTensileStrength() const { return m_sigma_t; }
    double GetCompressiveStrength() const { return m_sigma_c; }

private:
    void DeriveStrengths();
    bool IsUsable() const;
    bool IsBelowTensileLimit(double sigma3) const;
    // The slope dsigma1/dsigma3 of the envelope at sigma3.
    double Slope(double sigma3) const;
    double ClosedFormShearStrength(double sigmaN) const;
    bool IterativeShearStrength(double sigmaN, double& tau) const;

    double m_mi = 10.0;
    double m_gsi = 50.0;
    double m_disturbance = 0.0;
    double m_sigci = 30.0;
    double m_mb = 0.0;
    double m_s = 0.0;
    double m_a = 0.5;
    double m_sigma_t = 0.0;
    double m_sigma_c = 0.0;
};
