#pragma once

#include <optional>
#include <string>
#include <vector>

// The layouts that the collapse button goes through: those of one edition at one scale, from the largest to the
// smallest and round again.
class CLayoutCycle {
public:
    // An edition's code starts at its largest layout for that DPI. A layout's code starts at itself, whatever the DPI,
    // among the layouts of the richest edition that has it. Nothing for any other code.
    static std::optional<CLayoutCycle> Find(const std::string& code, int dpi);

    const std::string& Current() const { return m_layouts.front(); }
    const std::string& Next() const { return m_layouts[1 % m_layouts.size()]; }
    void Advance();

private:
    explicit CLayoutCycle(std::vector<std::string> layouts) : m_layouts(std::move(layouts)) {}

    // Never empty.
    std::vector<std::string> m_layouts;
};
