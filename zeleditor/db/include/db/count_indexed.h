#pragma once
// A fixed table indexed by the database's int counts and channel positions,
// so that callers need no cast at each use. Size-typed indexes still work.
#include <array>
#include <cstddef>

template <typename T, std::size_t N>
struct CountIndexed : std::array<T, N> {
    using std::array<T, N>::operator[];
    T& operator[](int i) { return std::array<T, N>::operator[](static_cast<std::size_t>(i)); }
    const T& operator[](int i) const { return std::array<T, N>::operator[](static_cast<std::size_t>(i)); }
};
