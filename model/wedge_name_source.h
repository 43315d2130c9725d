#pragma once

#include <string>

// What the scale-wedge report needs of the wedges entity: the display name of
// the wedge in a slot, empty when the slot does not exist or holds no wedge.
// The 3D view's wedges entity implements it; the model never sees that entity.
class IWedgeNameSource
{
public:
    virtual std::string GetWedgeName(int slot) const = 0;

protected:
    ~IWedgeNameSource() = default;
};
