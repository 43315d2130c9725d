#pragma once

// Symmetric stress tensor in the section frame: x along x', y along y', z along
// the tunnel axis z'.
struct CStressTensor
{
    double xx = 0.0;
    double yy = 0.0;
    double zz = 0.0;
    double xy = 0.0;
    double xz = 0.0;
    double yz = 0.0;

    CStressTensor operator-() const { return {-xx, -yy, -zz, -xy, -xz, -yz}; }
};
