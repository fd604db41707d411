#include "core/dialogelements/dialog_element.h"

#include "core/diagram/text_form.h"
#include "core/platform/std_grfx.h"

namespace vexo {

void DialogElement::Serialize(Archive& archive)
{
    CFlowchartEntity::Serialize(archive);
    archive.Transfer(m_flags);
}

bool DialogElement::SerializeAndAnnounce(Archive& archive)
{
    constexpr size_t kHasLaterFields = 0;
    CFlowchartEntity::Serialize(archive);
    archive.Transfer(m_flags, {kHasLaterFields});
    return m_flags.Announces(kHasLaterFields);
}

QString DialogElement::Export() const
{
    return HtmlButton(GetRect(), GetName(), GetTitle());
}

QString DialogElement::FormatHtml(const char* pattern) const
{
    // `arg` fills the lowest markers that it finds, so all three must occur. The surplus is cut off again.
    const QString position = HtmlPosition(GetRect());
    const QString name = HtmlName(GetName());
    const QString title = HtmlTitle(GetTitle());
    const QString line = ("%1%2%3\t" + QString(pattern)).arg(position, name, title);
    return line.mid(position.size() + name.size() + title.size());
}

QString DialogElement::ExportAsText() const
{
    return FormatHtml("<div class='controls' style='%1'>%3</div>");
}

void DialogElement::SelectControlFont(Painter& painter) const
{
    LOGFONT font = GetFont();
    if (GetZoom() < 1)
        font.SetFaceName(u"Arial");
    painter.SetFont(font);
    painter.SetTextColor(classic::kButtonText);
    painter.SetBkMode(BkMode::Transparent);
}

void DialogElement::DrawButtonFace(Painter& painter, const Rect& rect, const QString& caption) const
{
    CStdGrfx::drawframed3dBox(painter, rect);
    SelectControlFont(painter);
    painter.DrawText(caption, rect, Qt::AlignCenter | Qt::TextSingleLine);
}

}  // namespace vexo
