#pragma once

#include <string>

// The drop-down list in which the user picks a study quantity ("Data to
// Plot:", "Bubble Size:"); each item carries its quantity code. The views
// give the real control; tests record the calls.
class IQuantityComboBox
{
public:
    virtual ~IQuantityComboBox() = default;
    virtual void ResetContent() = 0;
    virtual void AddItem(const std::string& text, int code) = 0;
    // -1 selects nothing.
    virtual void SetCurrentSelection(int index) = 0;
    virtual void Enable(bool enabled) = 0;
};
