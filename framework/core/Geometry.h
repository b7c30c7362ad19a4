#pragma once

// Points and rectangles. Hosts see both as plain records. The vertical axis points down.

#include <algorithm>

template <typename T>
struct TCPoint {
    T h = 0;
    T v = 0;

    constexpr TCPoint() = default;
    constexpr TCPoint(T horizontal, T vertical) : h(horizontal), v(vertical) {}

    constexpr void Set(T horizontal, T vertical) { *this = {horizontal, vertical}; }
    constexpr TCPoint& Negate() { return *this = -*this; }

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

    constexpr TURect() = default;
    constexpr TURect(T topEdge, T leftEdge, T bottomEdge, T rightEdge)
        : top(topEdge), left(leftEdge), bottom(bottomEdge), right(rightEdge) {}

    static constexpr TURect FromLeftTopWidthHeight(T leftEdge, T topEdge, T width, T height) {
        return TURect(topEdge, leftEdge, topEdge + height, leftEdge + width);
    }

    constexpr void Set(const TURect& other) { *this = other; }
    constexpr void SetTopLeftWidthHeight(T topEdge, T leftEdge, T width, T height) {
        *this = FromLeftTopWidthHeight(leftEdge, topEdge, width, height);
    }

    constexpr bool IsEmpty() const { return left >= right || bottom <= top; }
    constexpr T Width() const { return right - left; }
    constexpr T Height() const { return bottom - top; }
    constexpr TCPoint<T> TopLeft() const { return {left, top}; }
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
