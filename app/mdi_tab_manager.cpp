/*
 * Treats the existence of the tab bar as the on/off state, so no separate flag can disagree with
 * it. Init comes first: until it has stored a non-null area and layout, Toggle does nothing. Init
 * reads the saved choice, and Toggle writes it back after each change.
 */
#include "app/mdi_tab_manager.h"

#include <QBoxLayout>
#include <QMdiArea>

#include "foundation/registry/registry_key.h"

CMdiTabManager::~CMdiTabManager()
{
    delete m_bar;
}

void CMdiTabManager::Init(const std::string& key, QMdiArea* area, QBoxLayout* layout, int options, bool default_on)
{
    m_key = key;
    m_area = area;
    m_layout = layout;
    m_options = options;
    if (m_area == nullptr || m_layout == nullptr || m_key.empty())
        return;
    bool on = default_on;
    CRegistryKey registry;
    if (registry.OpenKey(m_key, false, KEY_READ))
        on = registry.ReadBool(kValueName, default_on ? 1 : 0) != 0;
    if (on && m_bar == nullptr)
        CreateBar();
}

void CMdiTabManager::SetOn(bool on)
{
    if (on != IsOn())
        Toggle();
}

void CMdiTabManager::Toggle()
{
    if (m_area == nullptr || m_layout == nullptr)
        return;
    if (m_bar != nullptr) {
        delete m_bar;
        m_bar = nullptr;
    } else {
        CreateBar();
        // Windows may already be open, and a new bar starts hidden without tabs until it is
        // updated.
        m_bar->Update();
    }
    WriteState();
}

void CMdiTabManager::Update()
{
    if (m_bar != nullptr)
        m_bar->Update();
}

void CMdiTabManager::CreateBar()
{
    m_bar = new CMdiTabBar(m_area, m_options, m_layout->parentWidget());
    // With the area at index 0, an on-top bar goes in at 0 and pushes the area to 1.
    const int area_index = m_layout->indexOf(m_area);
    m_layout->insertWidget(m_bar->IsOnTop() ? area_index : area_index + 1, m_bar);
}

void CMdiTabManager::WriteState() const
{
    CRegistryKey registry;
    if (registry.OpenKey(m_key, true))
        registry.WriteBool(kValueName, IsOn() ? 1 : 0);
}
