#pragma once

#include <memory>

#include "document/teskra_doc.h"
#include "tests/document/document_fixture.h"
#include "foundation/text/printf_text.h"
#include "model/model_limits.h"

// Every list of the square example filled to the commands' limit, with
// values that differ from item to item so that a list read back in another
// order or with an item lost would show.
inline void FillToEveryLimit(CTeskraDoc& document)
{
    CModelContent& content = document.GetContent();
    const int units = content.project_settings.GetUnitSystem().GetType();
    CJointPropertyList& properties = content.joint_properties;
    properties.SetSize(kJointPropertyLimit.most, units);
    for (int i = 0; i < properties.GetSize(); ++i) {
        properties.GetProperty(i)->SetName(FormatText("Joint Properties %d", i + 1));
        properties.GetProperty(i)->SetCohesion(0.001 * (i % 1000));
    }
    CJointSetList& joints = content.joint_sets;
    joints.SetSize(0);
    for (int i = 0; i < kJointLimit.most; ++i) {
        CJointSet joint(i);
        joint.SetDip(10.0 + i % 80);
        joint.SetDipDirection((i * 37) % 360);
        joint.SetJointPropertyName(FormatText("Joint Properties %d", i + 1));
        joints.Add(joint);
    }
    CBoltPropertyList& bolts = content.bolt_properties;
    bolts.SetSize(0);
    for (int i = 0; i < kBoltPropertyLimit.most; ++i) {
        CBoltProperty bolt(units);
        bolt.SetName(FormatText("Bolt Property %d", i + 1));
        bolts.Add(bolt);
    }
    // Ten diagrams of 10000 points each.
    CBoltForceDiagramArray diagrams(10);
    for (std::size_t d = 0; d < diagrams.size(); ++d) {
        diagrams[d].name = FormatText("User Defined %zu", d + 1);
        for (int k = 0; k < kForceDiagramPointLimit.most / 10; ++k)
            diagrams[d].points.push_back({0.001 * k, 0.1 + 0.01 * ((k + static_cast<int>(d)) % 7)});
    }
    bolts.SetForceDiagrams(diagrams);
    CShotcretePropertyList& shotcrete = content.shotcrete_properties;
    shotcrete.SetSize(kShotcretePropertyLimit.most, units);
    for (int i = 0; i < shotcrete.GetSize(); ++i)
        shotcrete.GetProperty(i)->SetName(FormatText("Shotcrete %d", i + 1));
}

// The tests of the lists' limits and the file's cap, on the square example.
class SquareExampleTest : public DocumentTest
{
protected:
    std::unique_ptr<CTeskraDoc> OpenSquare()
    {
        auto document = std::make_unique<CTeskraDoc>(host);
        EXPECT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
        return document;
    }
};
