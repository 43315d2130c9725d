#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TESKRA_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TESKRA_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TESKRA_POOL_POISON(p, n) ((void)(p), (void)(n))
#define TESKRA_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

// Objects of one type handed out from blocks and taken back for reuse, so
// that a mesh, which creates and deletes thousands of edges and elements
// while it triangulates, asks the allocator for a few blocks only. The
// blocks of a pool that goes are kept (up to a few hundred kilobytes) for the
// next pool on the same thread: one face after another is sampled without
// growing and trimming the heap each time. An object comes out
// value-initialised. Released objects are poisoned under the address
// sanitizer, so a use after release is still reported.
template <class T>
class CObjectPool {
public:
    CObjectPool() = default;
    CObjectPool(const CObjectPool&) = delete;
    CObjectPool& operator=(const CObjectPool&) = delete;
    ~CObjectPool()
    {
        for (T* object : m_free)
            TESKRA_POOL_UNPOISON(object, sizeof(T));
        std::vector<std::unique_ptr<T[]>>& spare = SpareBlocks();
        try {
            spare.reserve(kMaxSpareBlocks);
        } catch (const std::bad_alloc&) {
            return; // the blocks go with the pool
        }
        while (!m_blocks.empty() && spare.size() < kMaxSpareBlocks) {
            spare.push_back(std::move(m_blocks.back()));
            m_blocks.pop_back();
        }
    }

    T* Acquire()
    {
        T* object;
        if (!m_free.empty()) {
            object = m_free.back();
            m_free.pop_back();
            TESKRA_POOL_UNPOISON(object, sizeof(T));
        } else {
            if (m_used == kBlockSize || m_blocks.empty()) {
                m_blocks.push_back(NewBlock());
                m_used = 0;
            }
            object = &m_blocks.back()[m_used++];
        }
        *object = T{};
        return object;
    }

    // The object must come from this pool and not be released already.
    void Release(T* object)
    {
        m_free.push_back(object);
        TESKRA_POOL_POISON(object, sizeof(T));
    }

private:
    static std::vector<std::unique_ptr<T[]>>& SpareBlocks()
    {
        thread_local std::vector<std::unique_ptr<T[]>> spare;
        return spare;
    }

    static std::unique_ptr<T[]> NewBlock()
    {
        std::vector<std::unique_ptr<T[]>>& spare = SpareBlocks();
        if (spare.empty())
            return std::make_unique<T[]>(kBlockSize);
        std::unique_ptr<T[]> block = std::move(spare.back());
        spare.pop_back();
        return block;
    }

    // Blocks well below the size the allocator maps from the system one by
    // one: a mesh per face would otherwise fault in fresh pages every time.
    static constexpr std::size_t kBlockSize = std::max<std::size_t>(1, 16384 / sizeof(T));
    static constexpr std::size_t kMaxSpareBlocks = 16;

    std::vector<std::unique_ptr<T[]>> m_blocks;
    std::size_t m_used = 0;
    std::vector<T*> m_free;
};
