#pragma once

#include "document/document_host.h"

// The host's wait cursor for as long as it lives, so that every way out of a
// computation, an exception too, takes the cursor away again.
class CWaitCursor {
public:
    explicit CWaitCursor(IDocumentHost& host) : m_host(host) { m_host.BeginWaitCursor(); }
    ~CWaitCursor() { m_host.EndWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    IDocumentHost& m_host;
};
