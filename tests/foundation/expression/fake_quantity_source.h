/*
 * Holds quantities and per-sample values in memory, so that code reading an IQuantitySource can
 * run without a real study. A test registers quantities and stores values under a code and two
 * indices; the reader then fetches names, descriptions and codes as three parallel lists and asks
 * for values by code. The two containers are filled independently, so a registered code may have
 * no values and a stored value may belong to a code that is not in the list.
 */
#pragma once

#include <cfloat>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/expression/quantity_source.h"

// An in-memory stand-in for the orientation study's results: quantities with
// their variable names and codes, and values stored per sample.
class CFakeQuantitySource : public IQuantitySource {
public:
    struct SQuantity {
        std::string variableName;
        std::string description;
        int code;
    };

    void AddQuantity(SQuantity quantity) { m_quantities.push_back(std::move(quantity)); }
    // Storing again under the same code, i and j replaces the earlier value.
    void SetValue(int code, int i, int j, double value) { m_values[{code, i, j}] = value; }

    void GetQuantityList(std::vector<std::string>& variableNames, std::vector<std::string>& descriptions,
                         std::vector<int>& codes) const override
    {
        // The vectors are emptied first, so one that is reused holds just this source's entries,
        // and index k means the same quantity in all three.
        variableNames.clear();
        descriptions.clear();
        codes.clear();
        for (const SQuantity& q : m_quantities) {
            variableNames.push_back(q.variableName);
            descriptions.push_back(q.description);
            codes.push_back(q.code);
        }
    }

    // A code and sample pair that was not stored reads as DBL_MAX, the unset value, instead of
    // failing.
    double GetQuantityValue(int code, int i, int j) const override
    {
        const auto it = m_values.find({code, i, j});
        return it == m_values.end() ? DBL_MAX : it->second;
    }

private:
    std::vector<SQuantity> m_quantities;
    std::map<std::tuple<int, int, int>, double> m_values;
};

// The quantities of the orientation study, in the order the scan creates them.
inline const std::vector<CFakeQuantitySource::SQuantity>& OrientationStudyQuantities()
{
    // The codes do not rise with the position: fos (8204) stands after nfos (8215), so an index
    // cannot be worked out from a code.
    static const std::vector<CFakeQuantitySource::SQuantity> quantities = {
        {"t", "Trend", 8200},
        {"p", "Plunge", 8201},
        {"nf", "Number of falling wedges", 8206},
        {"ns1", "Number of wedges sliding on joint 1", 8207},
        {"ns2", "Number of wedges sliding on joint 2", 8208},
        {"ns3", "Number of wedges sliding on joint 3", 8209},
        {"ns12", "Number of wedges sliding along intersection of joints 1 and 2", 8210},
        {"ns13", "Number of wedges sliding along intersection of joints 1 and 3", 8211},
        {"ns23", "Number of wedges sliding along intersection of joints 2 and 3", 8212},
        {"nl", "Number of lifting wedges", 8213},
        {"nfos", "Number of wedges less than design factor of safety = 1.5", 8215},
        {"fos", "Minimum Factor of Safety", 8204},
        {"wv", "Maximum Wedge Volume", 8202},
        {"ww", "Maximum Wedge Weight", 8203},
        {"ea", "Maximum Excavation Area", 8217},
        {"rsp", "Pressure required for design factor of safety = 1.5", 8216},
    };
    return quantities;
}
