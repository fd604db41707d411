#pragma once

#include <QString>

namespace vexo {

/// Where on an element a link ends. The values are bits, so that `AllowLink` can offer several.
enum LinkSide : int {
    kNoSide = 0,
    kLeftSide = 1,
    kRightSide = 2,
    kTopSide = 4,
    kBottomSide = 8,
    kLineStart = 16,
    kLineEnd = 32,
};
constexpr int kBoxSides = kLeftSide | kRightSide | kTopSide | kBottomSide;
constexpr int kLineEnds = kLineStart | kLineEnd;

/// An arrow from a side of one element to a side of another. It knows its ends by name.
struct CFlowchartLink {
    LinkSide fromSide = kNoSide;
    LinkSide toSide = kNoSide;
    QString title;
    QString from;
    QString to;

    /// The opposite side of a box; a line's end stays.
    static LinkSide ReverseLink(LinkSide side);
    CFlowchartLink Reversed() const { return {toSide, fromSide, title, to, from}; }

    QString GetString() const;
    /// False, with nothing changed, for any other line.
    bool FromString(const QString& line);

    friend bool operator==(const CFlowchartLink&, const CFlowchartLink&) = default;
};

}  // namespace vexo
