/*
 * Checks the side bar's orientation values at three points: text typed into a field is parsed, the
 * values are range-checked, and they are applied to a document. The apply test reads the values
 * from an open model, changes one and applies it, then compares the outcome with a second document
 * that loaded the same change from a file. The other two tests are tables of cases and need no
 * document.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/side_bar_orientation.h"
#include "document/teskra_doc.h"
#include "tests/document/document_fixture.h"
#include "tests/document/edited_square_example.h"

namespace {

class SideBarOrientationTest : public DocumentTest {
protected:
    std::filesystem::path ExampleWithJoint2Dip(const std::string& dip) const
    {
        const std::filesystem::path path = folder / "square_dip.tkx";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned. Binary mode keeps the text's line ends as they are.
        std::ofstream(path, std::ios::binary) << SquareExampleWithJoint2Dip(dip);
        return path;
    }
};

}  // namespace

// Joint 2 is the joint selected as B in the square example. Applying a dip
// of 60 gives exactly the factors of safety of the same model read from a
// file with that dip, marks the document modified and records one undo step
// named after the change.
TEST_F(SideBarOrientationTest, ApplyGivesTheResultsOfTheEditedModelAsOneUndoStep)
{
    CTeskraDoc document(host);
    ASSERT_TRUE(document.OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    const std::vector<double> before = FactorsOfSafety(document);
    const int undoEntries = document.GetUndoManager().GetEntryCount();
    // The model must start unmodified, or the check after Apply would prove nothing.
    ASSERT_FALSE(document.IsModified());

    CSideBarOrientation orientation = CSideBarOrientation::Read(document);
    // The arrays count from 0, so index 1 is joint 2.
    EXPECT_EQ(orientation.dip[1], 45.0);
    EXPECT_EQ(orientation.dipDirection[1], 60.0);
    orientation.dip[1] = 60.0;
    ASSERT_TRUE(orientation.IsInRange());
    orientation.Apply(document, false);

    CTeskraDoc expected(host);
    ASSERT_TRUE(expected.OnOpenDocument(ExampleWithJoint2Dip("60")));
    const std::vector<double> after = FactorsOfSafety(document);
    // The factors are compared exactly, with no tolerance: a difference in the last digit between
    // applying and loading fails.
    EXPECT_EQ(after, FactorsOfSafety(expected));
    // Guards against a dip that changes nothing, which would make the comparison above pass too
    // easily.
    EXPECT_NE(after, before);
    EXPECT_EQ(document.GetContent().joint_sets.GetJointSet(1)->GetDip(), 60.0);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.GetUndoManager().GetEntryCount(), undoEntries + 1);
    EXPECT_EQ(document.GetUndoManager().GetActionName(true), CTeskraDoc::kStepJointOrientation);
}

TEST(SideBarOrientation, RangesAreClosedAndEachValueHasItsOwn)
{
    struct Case {
        const char* name;
        void (*change)(CSideBarOrientation&);
        bool inRange;
    };
    // A limit itself is accepted and a value past it is not: dip 90 passes, 95 and -1 fail, while
    // a trend may be negative down to -360.
    const std::vector<Case> cases = {
        {"trend -360", [](CSideBarOrientation& o) { o.trend = -360; }, true},
        {"trend 400", [](CSideBarOrientation& o) { o.trend = 400; }, false},
        {"plunge 180", [](CSideBarOrientation& o) { o.plunge = 180; }, true},
        {"plunge -181", [](CSideBarOrientation& o) { o.plunge = -181; }, false},
        {"dip 90", [](CSideBarOrientation& o) { o.dip[2] = 90; }, true},
        {"dip 95", [](CSideBarOrientation& o) { o.dip[1] = 95; }, false},
        {"dip -1", [](CSideBarOrientation& o) { o.dip[0] = -1; }, false},
        {"dip direction 360", [](CSideBarOrientation& o) { o.dipDirection[0] = 360; }, true},
        {"dip direction 361", [](CSideBarOrientation& o) { o.dipDirection[2] = 361; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes one value of a fresh object, so the accepted cases also need the
        // defaults to be in range.
        CSideBarOrientation orientation;
        c.change(orientation);
        EXPECT_EQ(orientation.IsInRange(), c.inRange);
    }
}

TEST(SideBarOrientation, TypedTextsAreReadStrictly)
{
    struct Case {
        std::string text;
        bool read;
        double value;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"60", true, 60.0, "60"},          {".5", true, 0.5, "0.5"},         {"0", true, 0.0, "0"},
        {"-30", true, -30.0, "-30"},       {"5.", false, 7.0, "5."},         {".", false, 7.0, "."},
        {"", false, 7.0, ""},              {"-", false, 7.0, "-"},           {"12abc", false, 7.0, "12abc"},
        {"nan", false, 7.0, "nan"},        {"inf", false, 7.0, "inf"},       {"0x10", false, 7.0, "0x10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        // No accepted text gives 7, so a refused one shows that it left the value alone. An
        // accepted text is rewritten in plain form: ".5" gives 0.5 and becomes "0.5", while the
        // refused "5." stays as typed.
        double value = 7.0;
        EXPECT_EQ(ReadSideBarInput(text, value), c.read);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(text, c.shown);
    }
}
