#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <memory>

#include "engine/bolts/display_bolt_model.h"
#include "engine/bolts/grouted_dowel_bolt_model.h"
#include "engine/bolts/mechanically_anchored_bolt_model.h"
#include "engine/bolts/user_defined_bolt_model.h"
#include "engine/forces/failure_modes.h"
#include "foundation/settings/bolt_failure_modes.h"

namespace {

// A roof bolt from the collar (0, 0, 0) up to the toe (0, 0, 10); a falling
// wedge pulls it down, along toe to collar, so the efficiency is 1 by every
// method.
const CPoint3D kCollar{0, 0, 0};
const CPoint3D kToe{0, 0, 10};
const CPoint3D kFalling{0, 0, -1};

struct Options
{
    bool useEfficiency = false;
    int method = 2;
    bool useShear = false;
    double shear = 0.0;
};

using Factory = std::function<std::unique_ptr<CBoltModel>(const Options&)>;

Factory Anchored(double t, double p, double a)
{
    return [=](const Options& o) {
        auto model = std::make_unique<CMechanicallyAnchoredBoltModel>();
        model->SetUp(kCollar, kToe, t, p, a, o.useEfficiency, o.method, o.useShear, o.shear);
        return model;
    };
}

Factory SimpleForce(double f)
{
    return [=](const Options&) {
        auto model = std::make_unique<CSimpleBoltForceModel>();
        model->SetUp(kCollar, kToe, f);
        return model;
    };
}

Factory Dowel(double t, double p, double b, double bondLength)
{
    return [=](const Options& o) {
        auto model = std::make_unique<CGroutedDowelBoltModel>();
        model->SetUp(kCollar, kToe, t, p, b, bondLength, o.useEfficiency, o.method, o.useShear, o.shear);
        return model;
    };
}

Factory Cable(double t, double p, double b)
{
    return [=](const Options& o) {
        auto model = std::make_unique<CCableBoltModel>();
        model->SetUp(kCollar, kToe, t, p, b, o.useEfficiency, o.method, o.useShear, o.shear);
        return model;
    };
}

template <class Model>
Factory Friction(double t, double b)
{
    return [=](const Options& o) {
        auto model = std::make_unique<Model>();
        model->SetUp(kCollar, kToe, t, b, o.useEfficiency, o.method, o.useShear, o.shear);
        return model;
    };
}

Factory UserDiagram(std::vector<double> distances, std::vector<double> capacities)
{
    return [=](const Options& o) {
        auto model = std::make_unique<CUserDefinedBoltModel>();
        model->SetUp(kCollar, kToe, distances, capacities, o.useEfficiency, o.method, o.useShear, o.shear);
        return model;
    };
}

struct LawCase
{
    const char* name;
    Factory make;
    double crossing;   // distance of the joint crossing from the collar
    Options options;
    int wedgeMode;
    int crossedJoint;
    CPoint3D sliding;
    bool yields;
    double force;
    int mode;
    CPoint3D forceVector;
};

// Every expected force is worked from the law by hand: pull-out G = b Lg with
// Lg = min(L - x, Lb), stripping S = P + b (Lb - Lg), the weakest of G, T, S
// governs; the capacity law takes the weakest of T, P, A.
const LawCase kCases[] = {
    // Capacity law (8000): ties go to the steel, then to the plate.
    {"anchored T = P = A", Anchored(10, 10, 10), 4, {}, kModeFalling, 0, kFalling, true, 10, kBoltFailureTensile, {0, 0, 10}},
    {"anchored T > P = A", Anchored(20, 10, 10), 4, {}, kModeFalling, 0, kFalling, true, 10, kBoltFailureStripping, {0, 0, 10}},
    {"anchored anchor weakest", Anchored(10, 20, 5), 4, {}, kModeFalling, 0, kFalling, true, 5, kBoltFailurePullout, {0, 0, 5}},
    // Simple bolt force (8006): options cleared, so even a sliding from collar
    // to toe with the efficiency asked for keeps the full force.
    {"simple force", SimpleForce(7), 4, {true, 2, true, 3}, kModeSlidingJoint1, 0, {0, 0, 1}, true, 7, kBoltFailureTensile, {0, 0, 7}},
    // Bond law (8001-8004).
    {"split set crossed at its middle: G = S = 10 < T", Friction<CSplitSetBoltModel>(100, 2), 5, {}, kModeFalling, 0, kFalling, true, 10, kBoltFailurePullout, {0, 0, 10}},
    {"split set T = G = S: tie names the steel", Friction<CSplitSetBoltModel>(10, 2), 5, {}, kModeFalling, 0, kFalling, true, 10, kBoltFailureTensile, {0, 0, 10}},
    {"split set T < G = S", Friction<CSplitSetBoltModel>(5, 2), 5, {}, kModeFalling, 0, kFalling, true, 5, kBoltFailureTensile, {0, 0, 5}},
    {"dowel T = G = 10 < S = 15", Dowel(10, 5, 2, 10), 5, {}, kModeFalling, 0, kFalling, true, 10, kBoltFailurePullout, {0, 0, 10}},
    {"dowel bond shorter than the anchorage: G = 6, S = P = 4", Dowel(100, 4, 2, 3), 2, {}, kModeFalling, 0, kFalling, true, 4, kBoltFailureStripping, {0, 0, 4}},
    {"dowel crossed at the collar: La = L, G = 10", Dowel(100, 50, 1, 10), 0, {}, kModeFalling, 0, kFalling, true, 10, kBoltFailurePullout, {0, 0, 10}},
    {"dowel crossed beyond its toe", Dowel(100, 50, 1, 10), 12, {}, kModeFalling, 0, kFalling, false, 0, 0, {}},
    {"dowel without bond length", Dowel(100, 50, 1, 0), 5, {}, kModeFalling, 0, kFalling, false, 0, 0, {}},
    {"cable: G = 2 * 4 = 8, S = 8 + 2 * 6 = 20", Cable(30, 8, 2), 6, {}, kModeFalling, 0, kFalling, true, 8, kBoltFailurePullout, {0, 0, 8}},
    {"swellex: G = 3 * 2 = 6, S = 24", Friction<CSwellexBoltModel>(15, 3), 8, {}, kModeFalling, 0, kFalling, true, 6, kBoltFailurePullout, {0, 0, 6}},
    // Diagram law (8007).
    {"diagram: zero-width first interval takes the larger", UserDiagram({1, 1, 3}, {2, 6, 4}), 1, {}, kModeFalling, 0, kFalling, true, 6, kBoltFailureUserDefined, {0, 0, 6}},
    {"diagram: the first interval that contains it", UserDiagram({0, 2, 2}, {1, 3, 5}), 2, {}, kModeFalling, 0, kFalling, true, 3, kBoltFailureUserDefined, {0, 0, 3}},
    {"diagram: before the first distance", UserDiagram({2, 4}, {5, 7}), 1, {}, kModeFalling, 0, kFalling, true, 5, kBoltFailureUserDefined, {0, 0, 5}},
    {"diagram: beyond the last distance", UserDiagram({2, 4}, {5, 7}), 6, {}, kModeFalling, 0, kFalling, true, 7, kBoltFailureUserDefined, {0, 0, 7}},
    {"diagram: interpolated", UserDiagram({0, 8}, {2, 10}), 3, {}, kModeFalling, 0, kFalling, true, 5, kBoltFailureUserDefined, {0, 0, 5}},
    {"diagram of one point", UserDiagram({1}, {5}), 3, {}, kModeFalling, 0, kFalling, false, 0, 0, {}},
    // Shear case, first in every law: a bolt crossing the joint its wedge
    // slides on resists with its shear strength against the sliding.
    {"anchored in shear", Anchored(10, 10, 10), 4, {false, 2, true, 12}, kModeSlidingJoint1, 0, {0, 1, 0}, true, 12, kBoltFailureShear, {0, -12, 0}},
    {"dowel in shear on joints 2-3", Dowel(10, 5, 2, 10), 4, {false, 2, true, 3}, kModeSlidingJoints23, 2, {0.6, 0, -0.8}, true, 3, kBoltFailureShear, {-1.8, 0, 2.4}},
    {"diagram in shear", UserDiagram({0, 8}, {2, 10}), 4, {false, 2, true, 4}, kModeSlidingJoints12, 1, {1, 0, 0}, true, 4, kBoltFailureShear, {-4, 0, 0}},
    // A bolt across a joint the wedge does not slide on keeps its law.
    {"shear strength on a joint not sliding", Anchored(10, 10, 10), 4, {false, 2, true, 12}, kModeSlidingJoint2, 0, {0, 1, 0}, true, 10, kBoltFailureTensile, {0, 0, 10}},
    // Orientation efficiency: c = -(d . s) = 0.8 for s = (0, 0.6, -0.8).
    {"cosine efficiency 0.8", Anchored(10, 10, 10), 4, {true, 2, false, 0}, kModeSlidingJoint1, 0, {0, 0.6, -0.8}, true, 8, kBoltFailureTensile, {0, 0, 8}},
    {"Teskra 2.0 efficiency 1", Anchored(10, 10, 10), 4, {true, 0, false, 0}, kModeSlidingJoint1, 0, {0, 0.6, -0.8}, true, 10, kBoltFailureTensile, {0, 0, 10}},
    // Method 1 with a vertical bolt: the term dx sy - dy sx vanishes.
    {"linear efficiency of a vertical bolt", Anchored(10, 10, 10), 4, {true, 1, false, 0}, kModeSlidingJoint1, 0, {0, 0.6, -0.8}, true, 10, kBoltFailureTensile, {0, 0, 10}},
    // Sliding from collar to toe or across the bolt: no efficiency, mode 32.
    {"sliding away from the collar", Dowel(10, 5, 2, 10), 4, {true, 2, false, 0}, kModeFalling, 0, {0, 0, 1}, true, 0, kBoltFailureCompression, {0, 0, 0}},
    {"sliding across the bolt", UserDiagram({0, 8}, {2, 10}), 4, {true, 1, false, 0}, kModeSlidingJoint1, 0, {1, 0, 0}, true, 0, kBoltFailureCompression, {0, 0, 0}},
};

TEST(BoltForceLaw, CasesForEveryBoltType)
{
    for (const LawCase& row : kCases) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<CBoltModel> model = row.make(row.options);
        model->SetCrossingPoint({0, 0, row.crossing});
        model->SetCrossedJoint(row.crossedJoint);
        model->SetSlidingDirection(row.sliding);
        model->SetFailureMode(row.wedgeMode);
        CPoint3D force{-1, -1, -1};
        int mode = -1;
        ASSERT_EQ(row.yields, model->ComputeForce(force, mode, nullptr));
        if (!row.yields) {
            EXPECT_EQ(CPoint3D(-1, -1, -1), force);
            EXPECT_EQ(-1, mode);
            EXPECT_EQ(DBL_MAX, model->GetForce());
            continue;
        }
        EXPECT_NEAR(row.force, model->GetForce(), 1e-12);
        EXPECT_EQ(row.mode, mode);
        EXPECT_EQ(row.mode, model->GetFailureMode());
        EXPECT_NEAR(row.forceVector.x, force.x, 1e-12);
        EXPECT_NEAR(row.forceVector.y, force.y, 1e-12);
        EXPECT_NEAR(row.forceVector.z, force.z, 1e-12);
    }
}

// Method 1 on a tilted bolt d = (0.6, 0, 0.8) and s = (0, -0.6, -0.8):
// c = 0.64 and |dx sy - dy sx| = 0.36, so e = 0.64 / (0.64 + 0.36) = 0.64.
TEST(BoltForceLaw, LinearEfficiencyOfATiltedBolt)
{
    CMechanicallyAnchoredBoltModel model;
    model.SetUp({0, 0, 0}, {6, 0, 8}, 10, 10, 10, true, 1, false, 0);
    model.SetSlidingDirection({0, -0.6, -0.8});
    model.SetFailureMode(kModeSlidingJoint1);
    EXPECT_NEAR(0.64, model.ComputeOrientationEfficiency(), 1e-12);
    CPoint3D force;
    int mode = 0;
    ASSERT_TRUE(model.ComputeForce(force, mode, nullptr));
    EXPECT_NEAR(0.64, model.GetEfficiency(), 1e-12);
    EXPECT_NEAR(6.4, model.GetForce(), 1e-12);
}

// A bolt whose ends coincide keeps the zero difference as its direction and
// gets no efficiency when the option is on.
TEST(BoltForceLaw, BoltWithoutLength)
{
    CMechanicallyAnchoredBoltModel model;
    model.SetUp({1, 2, 3}, {1, 2, 3}, 10, 10, 10, true, 2, false, 0);
    EXPECT_EQ(CPoint3D(0, 0, 0), model.GetDirection());
    EXPECT_EQ(0.0, model.GetLength());
    model.SetSlidingDirection(kFalling);
    EXPECT_EQ(0.0, model.ComputeOrientationEfficiency());
}

TEST(BoltForceLaw, PositionFractionIsClampedToTheBolt)
{
    CGroutedDowelBoltModel model;
    model.SetUp(kCollar, kToe, 100, 50, 2, 10, false, 2, false, 0);
    model.SetSlidingDirection(kFalling);
    model.SetFailureMode(kModeFalling);
    CPoint3D force;
    int mode = 0;
    // -0.5 is taken as 0 (crossing at the collar): G = 2 * 10 = 20 < S = 50 < T.
    const double before = -0.5;
    ASSERT_TRUE(model.ComputeForce(force, mode, &before));
    EXPECT_DOUBLE_EQ(20.0, model.GetForce());
    // 1.5 is taken as 1 (at the toe): no anchorage left.
    const double beyond = 1.5;
    EXPECT_FALSE(model.ComputeForce(force, mode, &beyond));
}

TEST(BoltForceLaw, CrossingASlidingJoint)
{
    struct Row
    {
        int wedgeMode, joint;
        bool crosses;
    };
    const Row rows[] = {{3, 0, true}, {6, 0, true}, {7, 0, true}, {4, 0, false}, {4, 1, true}, {8, 1, true},
                        {5, 2, true}, {7, 2, true}, {6, 2, false}, {1, 0, false}, {2, 1, false}, {9, 2, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.wedgeMode << " " << row.joint);
        CDisplayBoltModel model;
        model.SetFailureMode(row.wedgeMode);
        model.SetCrossedJoint(row.joint);
        EXPECT_EQ(row.crosses, model.CrossesSlidingJoint());
    }
}

TEST(BoltForceLaw, DisplayModelHasNoLaw)
{
    CDisplayBoltModel model;
    EXPECT_EQ(8008, model.GetType());
    CPoint3D force{5, 5, 5};
    int mode = 7;
    EXPECT_FALSE(model.ComputeForce(force, mode, nullptr));
    EXPECT_EQ(CPoint3D(5, 5, 5), force);
    EXPECT_EQ(7, mode);
    CPoint3DArray points;
    std::vector<double> forces;
    std::vector<int> modes;
    EXPECT_EQ(0, model.SampleForceDiagram(points, forces, modes));
}

TEST(BoltForceLaw, TypeCodesAndStartingModes)
{
    EXPECT_EQ(8000, CMechanicallyAnchoredBoltModel().GetType());
    EXPECT_EQ(8001, CGroutedDowelBoltModel().GetType());
    EXPECT_EQ(8006, CSimpleBoltForceModel().GetType());
    EXPECT_EQ(8007, CUserDefinedBoltModel().GetType());
    EXPECT_EQ(64, CUserDefinedBoltModel().GetFailureMode());
    EXPECT_EQ(1, CGroutedDowelBoltModel().GetFailureMode());
    for (const Factory& make : {Cable(1, 1, 1), Friction<CSplitSetBoltModel>(1, 1), Friction<CSwellexBoltModel>(1, 1)}) {
        const auto model = make(Options{});
        EXPECT_EQ(10.0, static_cast<const CGroutedDowelBoltModel&>(*model).GetBondLength());
    }
    EXPECT_EQ(8002, Cable(1, 1, 1)(Options{})->GetType());
    EXPECT_EQ(8003, Friction<CSplitSetBoltModel>(1, 1)(Options{})->GetType());
    EXPECT_EQ(8004, Friction<CSwellexBoltModel>(1, 1)(Options{})->GetType());
}

}  // namespace
