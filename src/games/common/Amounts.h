#pragma once

// Counts and prices stop at the ends of their type; they never wrap round.

#include <concepts>
#include <limits>
#include <type_traits>

namespace helvon {

template <std::signed_integral T>
constexpr T BoundedSum(T a, std::type_identity_t<T> b) {
    T sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T BoundedProduct(T a, std::type_identity_t<T> b) {
    T product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace helvon
