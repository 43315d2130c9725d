#pragma once

#include "stress/bem/boundary_records.h"
#include "stress/bem/stress_tensor.h"

#include <vector>

// The elements and their solved fictitious loads as the field points read
// them, one array per quantity, four elements to a block; the last block is
// filled up with copies of the last element, which no sum takes.
struct CElementBlocks
{
    int count = 0;
    std::vector<double> midX, midY, halfLength, cosb, sinb;
    std::vector<double> shearLoad, normalLoad, outOfPlaneLoad;

    void Assign(const std::vector<CBoundaryElement>& elements, const std::vector<float>& inPlane,
                const std::vector<float>& outOfPlane);
};

// Every element's tension at (x, y) added to `tension` in element order, four
// elements at a time, with the arithmetic of the stress kernel pair by pair;
// false, leaving `tension` half made, when the point lies at an element end.
// Only where the processor has AVX2 (BatchMathIsVectorised).
bool SumElementBlocks(const CElementBlocks& blocks, double poissonRatio, double stressFactor, double x, double y,
                      CStressTensor& tension);
