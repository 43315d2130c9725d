#pragma once

#include "document/document_host.h"

// The host's wait cursor for as long as it lives, so that every way out of a
// computation, an exception too, takes the cursor away again.
class CHostWaitCursor {
public:
    explicit CHostWaitCursor(IDocumentHost& host) : m_host(host) { m_host.BeginWaitCursor(); }
    ~CHostWaitCursor() { m_host.EndWaitCursor(); }
    CHostWaitCursor(const CHostWaitCursor&) = delete;
    CHostWaitCursor& operator=(const CHostWaitCursor&) = delete;

private:
    IDocumentHost& m_host;
};
