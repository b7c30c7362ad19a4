#pragma once

// Points and rectangles. Hosts see both as plain records. The vertical axis points down.

#include <algorithm>

#include "framework/core/Export.h"

template <typename T>
struct TCPoint {
    T h = 0;
    T v = 0;

    TRESK_API constexpr TCPoint() {}
    TRESK_API constexpr TCPoint(T horizontal, T vertical) : h(horizontal), v(vertical) {}
    // A trivial copy keeps a point passed by value in registers.
    constexpr TCPoint(const TCPoint&) = default;
    TRESK_API constexpr TCPoint& operator=(const TCPoint& other) {
        h = other.h;
        v = other.v;
        return *this;
    }

    TRESK_API constexpr void Set(T horizontal, T vertical) { *this = {horizontal, vertical}; }
    TRESK_API constexpr TCPoint& Negate() { return *this = -*this; }

    constexpr TCPoint operator-() const { return TCPoint() - *this; }
    constexpr TCPoint operator+(TCPoint other) const { return TCPoint(h + other.h, v + other.v); }
    constexpr TCPoint operator-(TCPoint other) const { return TCPoint(h - other.h, v - other.v); }
    constexpr bool operator==(const TCPoint&) const = default;
};

// The right and bottom edges are outside the rectangle.
template <typename T>
struct TURect {
    T top = 0;
    T left = 0;
    T bottom = 0;
    T right = 0;

    TRESK_API constexpr TURect() {}
    TRESK_API constexpr TURect(T topEdge, T leftEdge, T bottomEdge, T rightEdge)
        : top(topEdge), left(leftEdge), bottom(bottomEdge), right(rightEdge) {}
    TRESK_API constexpr TURect(const TURect& other) : TURect(other.top, other.left, other.bottom, other.right) {}
    TRESK_API constexpr TURect& operator=(const TURect& other) {
        top = other.top;
        left = other.left;
        bottom = other.bottom;
        right = other.right;
        return *this;
    }

    static constexpr TURect FromLeftTopWidthHeight(T leftEdge, T topEdge, T width, T height) {
        return TURect(topEdge, leftEdge, topEdge + height, leftEdge + width);
    }

    TRESK_API constexpr void Set(const TURect& other) { *this = other; }
    TRESK_API constexpr void SetTopLeftWidthHeight(T topEdge, T leftEdge, T width, T height) {
        *this = FromLeftTopWidthHeight(leftEdge, topEdge, width, height);
    }

    TRESK_API constexpr bool IsEmpty() const { return left >= right || bottom <= top; }
    TRESK_API constexpr T Width() const { return right - left; }
    TRESK_API constexpr T Height() const { return bottom - top; }
    TRESK_API constexpr TCPoint<T> TopLeft() const { return {left, top}; }
    constexpr TCPoint<T> Size() const { return {Width(), Height()}; }
    constexpr TCPoint<T> Center() const { return TCPoint<T>((left + right) / 2, (top + bottom) / 2); }

    constexpr bool Contains(TCPoint<T> point) const {
        return point.h >= left && point.h < right && point.v >= top && point.v < bottom;
    }
    constexpr bool Contains(const TURect& other) const { return other.IsEmpty() || Intersection(other) == other; }
    constexpr bool Intersects(const TURect& other) const { return !Intersection(other).IsEmpty(); }

    // All zero when the two do not overlap.
    [[nodiscard]] constexpr TURect Intersection(const TURect& other) const {
        const TURect common(std::max(top, other.top), std::max(left, other.left), std::min(bottom, other.bottom),
                            std::min(right, other.right));
        return common.IsEmpty() ? TURect() : common;
    }

    // The smallest rectangle around both; an empty one does not count.
    [[nodiscard]] constexpr TURect Union(const TURect& other) const {
        if (other.IsEmpty()) return *this;
        if (IsEmpty()) return other;
        return {std::min(top, other.top), std::min(left, other.left), std::max(bottom, other.bottom),
                std::max(right, other.right)};
    }

    [[nodiscard]] constexpr TURect Offset(TCPoint<T> by) const {
        return TURect(top + by.v, left + by.h, bottom + by.v, right + by.h);
    }

    // Larger by these margins on every side; negative margins shrink it.
    [[nodiscard]] constexpr TURect Inflated(T horizontal, T vertical) const {
        return TURect(top - vertical, left - horizontal, bottom + vertical, right + horizontal);
    }

    constexpr bool operator==(const TURect&) const = default;
};
