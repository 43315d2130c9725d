#pragma once

#include <vector>

#include "model/perimeter_item.h"

// One perimeter shotcrete layer: a shotcrete property sprayed on its stretch.
// Layers may overlap; an invisible layer neither covers stretches nor draws.
class CShotcreteLayer : public CPerimeterItem
{
public:
    int GetPropertyIndex() const { return m_property; }
    void SetPropertyIndex(int index) { m_property = index; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsSameAs(const CShotcreteLayer& other) const
    {
        return m_property == other.m_property && HasSameEnds(other);
    }

private:
    int m_property = -1;
    bool m_visible = false;
};

using CShotcreteLayerArray = std::vector<CShotcreteLayer>;
