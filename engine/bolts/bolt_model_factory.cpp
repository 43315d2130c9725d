/*
 * Turns a bolt property into a ready force model: CreateBoltModel picks a builder by type code,
 * and the builder reads the matching parameter set, checks its values and only then creates the
 * model and calls SetUp. A failed check gives null, so a model that comes back has been set up,
 * and callers must test the pointer before using it. Ownership passes to the caller.
 */
#include "engine/bolts/bolt_model_factory.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>

#include "engine/bolts/grouted_dowel_bolt_model.h"
#include "engine/bolts/mechanically_anchored_bolt_model.h"
#include "engine/bolts/user_defined_bolt_model.h"
#include "foundation/geometry/vector_ops.h"
#include "model/bolt_property.h"
#include "model/bolt_property_list.h"

namespace {

bool IsUsableCapacity(double value)
{
    // DBL_MAX is itself finite, so isfinite does not catch an unset value and it needs its own
    // test. Zero is accepted: a bolt may have no plate capacity, for example.
    return std::isfinite(value) && value != DBL_MAX && value >= 0.0;
}

// One unusable value rejects the whole set; the order of the values does not matter.
bool AreUsableCapacities(std::initializer_list<double> values)
{
    for (const double value : values) {
        if (!IsUsableCapacity(value))
            return false;
    }
    return true;
}

// The options every parameter set carries; the shear strength counts as a
// capacity only when the bolt uses it.
struct Options
{
    bool useEfficiency;
    int method;
    bool useShear;
    double shear;

    explicit Options(const CBoltTypeParams& params)
        : useEfficiency(params.IsEfficiencyFactor()), method(params.GetEfficiencyMethod()),
          useShear(params.IsUseShearStrength()), shear(params.GetShearStrength())
    {
    }
    // An unset shear strength does not block a bolt that has the shear option off.
    bool IsUsable() const { return !useShear || IsUsableCapacity(shear); }
};

std::unique_ptr<CBoltModel> MechanicallyAnchored(const CMechanicallyAnchoredParams& params, const CPoint3D& collar,
                                                 const CPoint3D& toe)
{
    const Options options(params);
    const double t = params.GetTensileCapacity();
    const double p = params.GetPlateCapacity();
    const double a = params.GetAnchorCapacity();
    // All three capacities are required, even if one of them would turn out not to govern.
    if (!options.IsUsable() || !AreUsableCapacities({t, p, a}))
        return nullptr;
    auto model = std::make_unique<CMechanicallyAnchoredBoltModel>();
    model->SetUp(collar, toe, t, p, a, options.useEfficiency, options.method, options.useShear, options.shear);
    return model;
}

// Shared by the grouted dowel and the cable bolt, whose parameter sets both convert to this type.
// The dowel's bond length is not part of the test.
bool ArePlatedBondedUsable(const CPlatedBondedBoltParams& params, const Options& options)
{
    return options.IsUsable() &&
           AreUsableCapacities({params.GetTensileCapacity(), params.GetPlateCapacity(), params.GetBondStrength()});
}

// The grouted length is either given as a length or as a percentage of the
// distance from collar to toe.
std::unique_ptr<CBoltModel> GroutedDowel(const CGroutedDowelParams& params, const CPoint3D& collar,
                                         const CPoint3D& toe)
{
    const Options options(params);
    if (!ArePlatedBondedUsable(params, options))
        return nullptr;
    // A percentage is resolved here for this particular bolt, since one property can serve bolts
    // of different lengths: 40 percent of a bolt 3 long gives 40 * 0.01 * 3 = 1.2. The model then
    // receives a length in either case.
    const double bondLength = params.IsPhysicalBondLength()
                                  ? params.GetBondLengthPhysical()
                                  : params.GetBondLengthPercent() * 0.01 * Distance3D(collar, toe);
    auto model = std::make_unique<CGroutedDowelBoltModel>();
    model->SetUp(collar, toe, params.GetTensileCapacity(), params.GetPlateCapacity(), params.GetBondStrength(),
                 bondLength, options.useEfficiency, options.method, options.useShear, options.shear);
    return model;
}

std::unique_ptr<CBoltModel> CableBolt(const CCableBoltParams& params, const CPoint3D& collar, const CPoint3D& toe)
{
    const Options options(params);
    if (!ArePlatedBondedUsable(params, options))
        return nullptr;
    auto model = std::make_unique<CCableBoltModel>();
    // Unlike the grouted dowel, no bond length is passed.
    model->SetUp(collar, toe, params.GetTensileCapacity(), params.GetPlateCapacity(), params.GetBondStrength(),
                 options.useEfficiency, options.method, options.useShear, options.shear);
    return model;
}

// One builder serves the split set and Swellex models because their SetUp calls take the same
// arguments; the model class is the only difference. No plate capacity is read for these types.
template <class Model>
std::unique_ptr<CBoltModel> FrictionBolt(const CFrictionBoltParams& params, const CPoint3D& collar,
                                         const CPoint3D& toe)
{
    const Options options(params);
    const double t = params.GetTensileCapacity();
    const double b = params.GetBondStrength();
    if (!options.IsUsable() || !AreUsableCapacities({t, b}))
        return nullptr;
    auto model = std::make_unique<Model>();
    model->SetUp(collar, toe, t, b, options.useEfficiency, options.method, options.useShear, options.shear);
    return model;
}

std::unique_ptr<CBoltModel> SimpleForce(const CSimpleBoltForceParams& params, const CPoint3D& collar,
                                        const CPoint3D& toe)
{
    // The force is the only value this type uses, so no efficiency or shear options are read or
    // checked.
    if (!IsUsableCapacity(params.GetForce()))
        return nullptr;
    auto model = std::make_unique<CSimpleBoltForceModel>();
    model->SetUp(collar, toe, params.GetForce());
    return model;
}

std::unique_ptr<CBoltModel> UserDefined(const CUserDefinedBoltParams& params, const CBoltPropertyList& list,
                                        const CPoint3D& collar, const CPoint3D& toe)
{
    const Options options(params);
    CBoltForceDiagram diagram;
    // The property holds only the diagram's id, so the points come from the property list. The
    // lookup runs only once the options have passed, and a failed lookup ends without a model.
    if (!options.IsUsable() || !list.GetForceDiagramPoints(params.GetBoltForceDiagramId(), diagram))
        return nullptr;
    std::vector<double> distances;
    std::vector<double> capacities;
    // The x of a diagram point goes to the distances and its y to the capacities, in the diagram's
    // order, so both arrays match index for index. A single unusable capacity rejects the bolt
    // rather than dropping the point, which would change the shape of the diagram.
    for (const CPoint2D& point : diagram.points) {
        if (!IsUsableCapacity(point.y))
            return nullptr;
        distances.push_back(point.x);
        capacities.push_back(point.y);
    }
    auto model = std::make_unique<CUserDefinedBoltModel>();
    model->SetUp(collar, toe, distances, capacities, options.useEfficiency, options.method, options.useShear,
                 options.shear);
    return model;
}

}  // namespace

std::unique_ptr<CBoltModel> CreateBoltModel(const CBoltProperty& property, const CBoltPropertyList& list,
                                            const CPoint3D& collar, const CPoint3D& toe)
{
    // Each case must call the getter that belongs to its type code. A new bolt type needs a case
    // here as well as a builder; until then it falls to the default and gets no model.
    switch (property.GetType()) {
    case kBoltMechanicallyAnchored:
        return MechanicallyAnchored(property.GetMechanicallyAnchored(), collar, toe);
    case kBoltGroutedDowel:
        return GroutedDowel(property.GetGroutedDowel(), collar, toe);
    case kBoltCableBolt:
        return CableBolt(property.GetCableBolt(), collar, toe);
    case kBoltSplitSet:
        return FrictionBolt<CSplitSetBoltModel>(property.GetSplitSet(), collar, toe);
    case kBoltSwellex:
        return FrictionBolt<CSwellexBoltModel>(property.GetSwellex(), collar, toe);
    case kBoltSimpleForce:
        return SimpleForce(property.GetSimpleBoltForce(), collar, toe);
    case kBoltUserDefined:
        return UserDefined(property.GetUserDefined(), list, collar, toe);
    default:
        return nullptr;
    }
}
