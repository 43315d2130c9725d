#pragma once

#include "model/bolt_force_diagram.h"
#include "model/bolt_property.h"
#include "model/property_list_base.h"

class CReport;

// The document's bolt properties and the user-defined force diagrams that
// user-defined bolts refer to. Support items hold plain indices into it.
class CBoltPropertyList : public CPropertyListBase<CBoltProperty>
{
public:
    // One default property for unit system 1, no diagrams.
    CBoltPropertyList();

    // Leaves one property, "Bolt Property 1", built for the unit system; the
    // diagrams stay.
    void SetDefaults(int unitSystem);

    // -- Properties
    // Grows with default properties of unit system 1, or drops the surplus.
    void SetSize(int count);

    // -- User-defined force diagrams
    int GetForceDiagramCount() const { return static_cast<int>(m_diagrams.size()); }
    CBoltForceDiagramArray GetForceDiagrams() const { return m_diagrams; }
    void SetForceDiagrams(const CBoltForceDiagramArray& diagrams) { m_diagrams = diagrams; }
    void AddForceDiagram(const CBoltForceDiagram& diagram) { m_diagrams.push_back(diagram); }
    // These three return false and change nothing for an index out of range.
    bool GetForceDiagramPoints(int index, CBoltForceDiagram& diagram) const;
    bool SetForceDiagram(int index, const CBoltForceDiagram& diagram);
    // Removes the diagram; user-defined bolts that used it name no diagram
    // afterwards, and those using a later one follow it down the list.
    bool RemoveForceDiagram(int index);
    // The diagram at the index, null for -1 ("none") or out of range.
    const CBoltForceDiagram* GetForceDiagram(int index) const;
    // The points of every diagram together.
    int CountForceDiagramPoints() const;

    // The "Bolt Properties" section.
    void AddToInfoReport(CReport& report) const;

private:
    CBoltForceDiagramArray m_diagrams;
};
