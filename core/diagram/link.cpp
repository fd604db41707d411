#include "core/diagram/link.h"

#include "core/diagram/text_form.h"

namespace vexo {

namespace {

constexpr char kLinkType[] = "flowchart_link";

}  // namespace

LinkSide CFlowchartLink::ReverseLink(LinkSide side)
{
    switch (side) {
    case kLeftSide:
        return kRightSide;
    case kRightSide:
        return kLeftSide;
    case kTopSide:
        return kBottomSide;
    case kBottomSide:
        return kTopSide;
    default:
        return side;
    }
}

QString CFlowchartLink::GetString() const
{
    const QStringList fields{QString::number(fromSide), QString::number(toSide), EscapeField(title), from,
                             to};
    return TextLine{kLinkType, fields}.ToString();
}

bool CFlowchartLink::FromString(const QString& text)
{
    const std::optional<TextLine> line = TextLine::Parse(text);
    if (!line || line->type != kLinkType || line->fields.size() != 5)
        return false;

    const QStringList& fields = line->fields;
    *this = {LinkSide(ParseInt(fields[0])), LinkSide(ParseInt(fields[1])), UnescapeField(fields[2]),
             fields[3], fields[4]};
    return true;
}

}  // namespace vexo
