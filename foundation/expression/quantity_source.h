#pragma once

#include <string>
#include <vector>

// Quantities of user-defined equations start at this code; the quantities an
// equation can use all lie below it.
inline constexpr int kFirstEquationQuantityCode = 8218;

// The read-only view of the orientation study's results that a data-bound
// parser evaluates equations over: a grid of samples (i, j), each holding one
// value per quantity. Nothing here changes the results, so any number of
// worker threads may read one source at the same time.
class IQuantitySource {
public:
    virtual ~IQuantitySource() = default;

    // Empties the lists and fills them, in the results' own order, with one
    // entry per quantity: its variable name in equations ("fos", "wv"), its
    // description and its quantity code. Equation quantities are left out.
    virtual void GetQuantityList(std::vector<std::string>& variableNames, std::vector<std::string>& descriptions,
                                 std::vector<int>& codes) const = 0;

    // The value of quantity `code` at sample (i, j); DBL_MAX when the sample
    // has no value or the code no quantity.
    virtual double GetQuantityValue(int code, int i, int j) const = 0;
};
