// Sorted arrays on the guarded heap, the way the ignore list and the icon cache keep theirs: found by binary
// search, grown by one element at the position where the search stopped, shrunk by one element on removal.
#pragma once

#include <cstring>

#include "foundation/GuardedHeap.h"

// Where a search ended: the index of the element found, or the index at which it would be inserted.
struct SearchResult {
    bool found;
    LONG index;
};

// `compare(element)` answers < 0 when the key sorts before the element, 0 when equal, > 0 when after.
template <typename T, typename Compare>
SearchResult BinarySearch(const T* elements, LONG count, Compare compare) {
    LONG low = 0;
    LONG high = count;
    while (low < high) {
        const LONG middle = low + (high - low) / 2;
        const int order = compare(elements[middle]);
        if (order == 0) return {true, middle};
        if (order < 0) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return {false, low};
}

// Elements are plain records: they move with memmove.
template <typename T>
void InsertAt(T*& elements, LONG& count, LONG index, const T& value) {
    elements = static_cast<T*>(MemRealloc(elements, static_cast<ULONG>((count + 1) * sizeof(T))));
    std::memmove(elements + index + 1, elements + index, static_cast<size_t>(count - index) * sizeof(T));
    elements[index] = value;
    ++count;
}

// Frees the array when its last element goes.
template <typename T>
void RemoveAt(T*& elements, LONG& count, LONG index) {
    std::memmove(elements + index, elements + index + 1, static_cast<size_t>(count - index - 1) * sizeof(T));
    --count;
    elements = static_cast<T*>(MemRealloc(elements, static_cast<ULONG>(count * sizeof(T))));
}

inline int CompareHandles(ULONG key, ULONG element) {
    return key < element ? -1 : (key > element ? 1 : 0);
}
