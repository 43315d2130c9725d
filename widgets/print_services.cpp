/*
 * Keeps one process-wide pointer that scoped installers replace and put back, so nested scopes
 * must end in reverse order.
 */
#include "widgets/print_services.h"

namespace {

CPrintServices* g_print_services = nullptr;

}  // namespace

CPrintServices* GetPrintServices() { return g_print_services; }

CScopedPrintServices::CScopedPrintServices(CPrintServices* services) : m_previous(g_print_services) {
  g_print_services = services;
}

CScopedPrintServices::~CScopedPrintServices() { g_print_services = m_previous; }
