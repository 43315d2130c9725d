// How the report names and prints a scale data type.
#include "foundation/report/report.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/units/unit_system.h"
#include "model/joint_set_list.h"
#include "model/report_context.h"
#include "model/scale_data_type.h"
#include "model/scale_wedge_settings.h"

// Only the two joint measures take a label built from the joint; other codes go straight to the
// plain name, which is empty for an unknown code.
std::string GetScaleDataTypeLabel(int code, const CJointSetList& joints, const std::string& format)
{
    const bool traceLength = code >= kScaleJointOneTraceLength && code <= kScaleJointThreeTraceLength;
    const bool persistence = code >= kScaleJointOnePersistence && code <= kScaleJointThreePersistence;
    if (!traceLength && !persistence)
        return GetScaleDataTypeName(code);
    // Both groups of three codes map to joint slots 1 to 3: persistence code 5 gives 5 - 4 + 1 =
    // 2.
    const int slot = traceLength ? code - kScaleJointOneTraceLength + 1 : code - kScaleJointOnePersistence + 1;
    const std::string joint = joints.FormatSelectedJoint(slot, " (", format);
    // A slot that holds no joint set has no orientation to show.
    if (joint.empty())
        return GetScaleDataTypeName(code);
    // The separator passed above opened a parenthesis, and the suffix closes it.
    return "Joint " + joint + (traceLength ? ") Trace Length" : ") Persistence");
}

std::string CScaleWedgeSettings::FormatScaleValue(const CReport& report, int dataType, double value)
{
    if (dataType < kFirstScaleDataType || dataType > kLastScaleDataType)
        return {};
    const CUnitSystem& units = ReportUnits(report);
    // Length is the starting case and stays for trace lengths, persistences, apex height and
    // out-of-plane length. Quantity and label must change together, or the decimals would belong
    // to another unit.
    int quantity = kQuantityLength;
    std::string label = units.GetLengthLabel();
    if (dataType == kScaleWedgeVolume) {
        quantity = kQuantityVolume;
        label = units.GetVolumeLabel();
    } else if (dataType == kScaleWedgeWeight) {
        quantity = kQuantityWeight;
        label = units.GetLongForceLabel();
    } else if (dataType == kScaleFaceArea) {
        quantity = kQuantityArea;
        label = units.GetAreaLabel();
    }
    // The temporary string behind c_str() lives until the whole expression ends, so the pointer is
    // valid during the call.
    return ReportDecimals(report).FormatLabelledValue(quantity, "", value, (" " + label).c_str());
}
