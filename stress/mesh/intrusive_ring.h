#pragma once

// Circular doubly linked lists threaded through two link members of their
// items; `head` is the first item, or null for an empty ring.

template <class T, T* T::*Next, T* T::*Prev>
void RingAppend(T*& head, T* item)
{
    if (!head) {
        item->*Next = item;
        item->*Prev = item;
        head = item;
        return;
    }
    T* last = head->*Prev;
    item->*Prev = last;
    item->*Next = head;
    last->*Next = item;
    head->*Prev = item;
}

// Unlinks the item; the head moves on when it was the first, and becomes null
// when it was the only one. The item's own links are left as they were.
template <class T, T* T::*Next, T* T::*Prev>
void RingRemove(T*& head, T* item)
{
    if (item->*Next == item) {
        head = nullptr;
        return;
    }
    (item->*Prev)->*Next = item->*Next;
    (item->*Next)->*Prev = item->*Prev;
    if (head == item)
        head = item->*Next;
}
