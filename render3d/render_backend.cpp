#include "render3d/render_backend.h"

namespace {
// Per thread, like a current rendering context: a study running on a worker
// thread never draws into the view's backend.
thread_local IRenderBackend* t_backend = nullptr;
}

void SetRenderBackend(IRenderBackend* backend)
{
    t_backend = backend;
}

IRenderBackend* CurrentRenderBackend()
{
    return t_backend;
}

CRenderBackendScope::CRenderBackendScope(IRenderBackend& backend) : m_previous(t_backend)
{
    t_backend = &backend;
}

CRenderBackendScope::~CRenderBackendScope()
{
    t_backend = m_previous;
}
