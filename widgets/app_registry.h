#pragma once

#include "widgets/command_table.h"
#include "widgets/document_command_map.h"
#include "widgets/menu_table.h"
#include "widgets/view_kind_registry.h"

// Everything the libraries above platform_qt contribute to the running
// program, gathered once at start-up. Each library has one function
//
//   void RegisterView3D(CAppRegistry& registry);   // view3d/view3d_registration.h
//
// that adds its commands (texts, shortcuts, icons), its menu items (menu
// bar and context menus), the document commands it brings and the view
// kinds it makes; the application calls every library's function, lowest
// library first, before it builds its main window. (Registration is an
// explicit call because the linker drops objects of a static library that
// nothing references, and a self-registering object with them.)
class CAppRegistry {
 public:
  CCommandTable& Commands() { return m_commands; }
  const CCommandTable& Commands() const { return m_commands; }
  CMenuTable& Menus() { return m_menus; }
  const CMenuTable& Menus() const { return m_menus; }
  CDocumentCommandMap& DocumentCommands() { return m_document_commands; }
  const CDocumentCommandMap& DocumentCommands() const { return m_document_commands; }
  CViewKindRegistry& ViewKinds() { return m_view_kinds; }
  const CViewKindRegistry& ViewKinds() const { return m_view_kinds; }

 private:
  CCommandTable m_commands;
  CMenuTable m_menus;
  CDocumentCommandMap m_document_commands;
  CViewKindRegistry m_view_kinds;
};
