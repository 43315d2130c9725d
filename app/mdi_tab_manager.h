#pragma once

#include <string>

#include <QPointer>

#include "app/mdi_tab_bar.h"

class QBoxLayout;
class QMdiArea;

// Switches the MDI tab bar on and off and keeps the choice in the registry
// value "MDI_Tabs_On" under the key it is given (HKEY_CURRENT_USER). The bar
// goes into the layout that holds the MDI area: above it with the on-top
// option, else below it.
class CMdiTabManager {
public:
    static constexpr const char* kValueName = "MDI_Tabs_On";

    CMdiTabManager() = default;
    ~CMdiTabManager();
    CMdiTabManager(const CMdiTabManager&) = delete;
    CMdiTabManager& operator=(const CMdiTabManager&) = delete;

    // Stores the place and the options (CMdiTabBar's bits); reads the value
    // (the default when the key or the value is missing) and makes the bar
    // when it says on.
    void Init(const std::string& key, QMdiArea* area, QBoxLayout* layout, int options, bool default_on);
    bool IsOn() const { return m_bar != nullptr; }
    void SetOn(bool on);
    // Makes or removes the bar and writes the new state.
    void Toggle();
    // Brings the bar's tabs up to date now (when it is on).
    void Update();
    CMdiTabBar* GetTabBar() const { return m_bar; }

private:
    void CreateBar();
    void WriteState() const;

    std::string m_key;
    QMdiArea* m_area = nullptr;
    QBoxLayout* m_layout = nullptr;
    int m_options = 0;
    QPointer<CMdiTabBar> m_bar;
};
