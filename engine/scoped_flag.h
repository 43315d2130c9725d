#pragma once

// Sets a flag for the life of a scope, whichever way the scope is left.
class CScopedFlag {
public:
    explicit CScopedFlag(bool& flag) : m_flag(flag), m_before(flag) { m_flag = true; }
    ~CScopedFlag() { m_flag = m_before; }
    CScopedFlag(const CScopedFlag&) = delete;
    CScopedFlag& operator=(const CScopedFlag&) = delete;

private:
    bool& m_flag;
    const bool m_before;
};
