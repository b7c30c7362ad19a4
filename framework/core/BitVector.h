#pragma once

// A word whose bits are addressed by number.
template <typename Word>
class TBitVector {
public:
    constexpr explicit TBitVector(Word word = 0) : m_word(word) {}

    constexpr Word Value() const { return m_word; }
    constexpr bool Test(unsigned bit) const { return (m_word & Mask(bit)) != 0; }
    constexpr void Set(unsigned bit, bool on = true) { m_word = on ? m_word | Mask(bit) : m_word & ~Mask(bit); }

    constexpr bool operator==(const TBitVector&) const = default;

private:
    static constexpr Word Mask(unsigned bit) { return bit < 8 * sizeof(Word) ? Word{1} << bit : 0; }

    Word m_word;
};
