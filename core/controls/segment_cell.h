#pragma once

#include <QChar>
#include <QPolygon>
#include <QRectF>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vexo {

/// The style bits of a segment display.
enum DigiStyle : uint32_t {
    DIGI_SMOOTH = 0x01,        ///< rounded segments
    DIGI_14SEG_DIGITS = 0x02,  ///< digits take fourteen segments, as letters always do
    DIGI_KEEP_ASPECT = 0x04,   ///< a window keeps the proportions and centres the text
    DIGI_HIDE_UNLIT = 0x08,
    DIGI_SOFT_EDGE = 0x10,  ///< edges are blended toward the background
};

/// The outline of one segment in design units, with its curves broken into short lines.
using CDSegment = QPolygonF;

/// One character of a segment display: the outlines of its segments, and which of them are lit.
struct CDigiChar {
    static constexpr int kHeight = 83;
    static constexpr int kDigitWidth = 49;
    static constexpr int kDotWidth = 18;

    /// Nothing for a character that segments cannot form.
    static std::optional<CDigiChar> Define(QChar character, uint32_t style);

    bool IsLit(size_t segment) const { return (lit >> segment) & 1; }
    /// The outline of a segment when the cell covers `area`.
    QPolygon Place(size_t segment, const QRectF& area) const;

    std::span<const CDSegment> segments;  ///< empty for a cell that only takes room
    uint16_t lit = 0;
    int width = kDigitWidth;
};

}  // namespace vexo
