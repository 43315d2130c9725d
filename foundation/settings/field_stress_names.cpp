/*
 * Translates contour data codes into display and registry names and back, all from one table, so a
 * name changed there changes both directions and no longer matches text stored before.
 */
#include "foundation/settings/field_stress_names.h"

namespace {

// Indexed by the code minus 6300, so the order must follow the codes: 6305 gives entry 5, "Sigma
// X".
constexpr const char* kContourNames[] = {"None",        "Normal Stress", "Shear Stress", "Sigma One",
                                         "Sigma Three", "Sigma X",       "Sigma Y",      "Tau XY"};

bool IsContourData(int code)
{
    return code >= kContourDataNone && code <= kContourDataTauXY;
}

} // namespace

std::string FieldStressContourName(int code)
{
    return IsContourData(code) ? kContourNames[code - kContourDataNone] : "";
}

std::string ContourDataRegistryName(int code)
{
    return IsContourData(code) ? "Contour Data " + FieldStressContourName(code) : "";
}

int ContourDataTypeFromName(const std::string& text)
{
    for (int code = kContourDataNone; code <= kContourDataTauXY; ++code) {
        if (ContourDataRegistryName(code) == text)
            return code;
    }
    return kContourDataNone;
}
