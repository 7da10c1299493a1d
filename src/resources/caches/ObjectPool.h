#pragma once

#include <functional>
#include <stack>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace helvon {

// Elements to reuse. The pool makes an element when it has none free only if `kCreates`; otherwise Get on an empty
// pool throws.
template <class T, bool kCreates = false>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    T Get() {
        if (m_Stack.empty()) {
            if constexpr (!kCreates) {
                throw Error("ObjectPool.Get: the pool has no free element");
            } else {
                m_Stack.push(T());
                ++countAll;
            }
        }
        T element = std::move(m_Stack.top());
        m_Stack.pop();
        if (m_ActionOnGet) m_ActionOnGet(element);
        return element;
    }

    void Release(T element) {
        if (!m_Stack.empty() && m_Stack.top() == element)
            Log::Error("Internal error. Trying to destroy object that is already released to pool.");
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        m_Stack.push(std::move(element));
    }

    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll - countInactive(); }

    int countAll = 0;

private:
    std::stack<T> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
};

// The pool behind the list pool, which makes what it lacks.
template <class T>
using ListObjectPool = ObjectPool<T, true>;

}  // namespace helvon
