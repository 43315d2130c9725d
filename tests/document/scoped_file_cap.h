#pragma once

#include <cstdint>

#include "document/model_file.h"

// A model file cap that a test sets, given back when it ends: the refusals
// of what passes the cap can be tried without writing 64 MiB.
class ScopedFileCap
{
public:
    explicit ScopedFileCap(std::uintmax_t size) : m_before(CModelFile::SetMaxFileSize(size)) {}
    ~ScopedFileCap() { CModelFile::SetMaxFileSize(m_before); }
    ScopedFileCap(const ScopedFileCap&) = delete;
    ScopedFileCap& operator=(const ScopedFileCap&) = delete;

private:
    std::uintmax_t m_before;
};
