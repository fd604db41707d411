#include "core/dialogelements/controls.h"

#include "core/diagram/element_kinds.h"
#include "core/dialogelements/text_bounds.h"
#include "core/platform/std_grfx.h"

namespace vexo {

namespace {

int FontHeight(const Painter& painter)
{
    return ToCoordinate(std::abs(double(painter.GetFont().height)));
}

/// Where the box or circle in front of a title goes.
Rect MarkRect(const Painter& painter, const Rect& rect)
{
    const int side = FontHeight(painter) * 5 / 4;
    return Rect::FromSize(rect.TopLeft(), {side, side});
}

void DrawTitleBesideMark(Painter& painter, Rect rect, const QString& title)
{
    rect.left += FontHeight(painter) * 3 / 2;
    if (!rect.IsEmpty())
        painter.DrawText(title, rect, Qt::TextSingleLine);
}

void DrawLitRing(Painter& painter, const Rect& box, Color topLeft, Color bottomRight)
{
    const QPoint topRight(box.right, box.top);
    const QPoint bottomLeft(box.left, box.bottom);
    painter.SetPen({topLeft});
    painter.Arc(box, topRight, bottomLeft);
    painter.SetPen({bottomRight});
    painter.Arc(box, bottomLeft, topRight);
}

/// A raised button with an arrow pointing down, as large as suits the painter's font.
void DrawArrowButton(Painter& painter, const Rect& button)
{
    CStdGrfx::drawframed3dBox(painter, button);

    const Painter::Scope restore(painter);
    painter.Clip(button);
    const int rows = std::clamp(FontHeight(painter) / 3 + 1, 1, std::max(button.Height() / 2, 1));
    const QPoint tip = button.Center() + QPoint(0, (rows - 1) / 2);
    for (int row = 0; row < rows; ++row) {
        const Rect line = Rect::FromSize(tip - QPoint(row, row), {2 * row + 1, 1});
        painter.FillSolidRect(line, classic::kButtonText);
    }
}

/// The inside of the last `width` pixels of a field.
Rect RightEnd(const Rect& field, int width)
{
    return Rect{field.right - width, field.top, field.right, field.bottom}.Deflated(2, 2);
}

}  // namespace

CDiagramButton::CDiagramButton()
{
    m_variable.name = QStringLiteral("Button");
    SetUseVariableValue(false);
    SetAllowActionType(AllowedActions::All);
}

void CDiagramButton::Draw(Painter& painter, const Rect& rect)
{
    DrawButtonFace(painter, rect, GetVariableShow());
}

void CDiagramCheckbox::Draw(Painter& painter, const Rect& rect)
{
    SelectControlFont(painter);
    CStdGrfx::drawsunkenframed3dWindow(painter, MarkRect(painter, rect));
    DrawTitleBesideMark(painter, rect, GetTitle());
}

QString CDiagramCheckbox::Export() const
{
    return FormatHtml("<div class='controls' style='%1'><input type=checkbox onfocus='blur()' "
                      "onclick='JavaScript:checkboxHandler(this)' name='%2' >%3</input></div>");
}

void CDiagramRadiobutton::Draw(Painter& painter, const Rect& rect)
{
    SelectControlFont(painter);
    const Rect mark = MarkRect(painter, rect);
    painter.SetPen(CStdGrfx::windowPen());
    painter.SetBrush(CStdGrfx::windowBrush());
    painter.Ellipse(mark);
    DrawLitRing(painter, mark, classic::kButtonShadow, classic::kButtonHighlight);
    DrawLitRing(painter, mark.Deflated(1, 1), classic::kDarkShadow, classic::kLight);
    DrawTitleBesideMark(painter, rect, GetTitle());
}

QString CDiagramRadiobutton::Export() const
{
    return FormatHtml("<div class='controls' style='%1'><input onfocus='blur()' "
                      "onclick='JavaScript:radiobuttonHandler(this)' type=radio name='%2'>%3</input></div>");
}

CDiagramGroupbox::CDiagramGroupbox()
{
    m_variable.name = QStringLiteral("Groupbox");
    SetUseVariableValue(false);
    CDiagramEntity::SetColor(kBlack, kWhite, m_designColors.fill, kBlack);
}

void CDiagramGroupbox::Draw(Painter& painter, const Rect& rect)
{
    painter.SetFont(GetLogFont().Scaled(GetZoom()));
    painter.SetTextColor(m_currentColors.fore);
    painter.SetBkMode(BkMode::Transparent);

    const QString caption = u' ' + GetVariableShow() + u' ';
    const int half = FontHeight(painter) / 2;
    const int captionLeft = rect.left + 2 + half;
    const int captionRight = captionLeft + painter.GetTextExtent(caption).width();
    painter.TextOut(captionLeft, rect.top, caption);

    // A caption that reaches the corner leaves no room for the rest of the top line.
    const int lineTop = rect.top + half;
    painter.SetPen(GetPen());
    painter.Polyline({{captionLeft, lineTop},
                      {rect.left, lineTop},
                      {rect.left, rect.bottom},
                      rect.BottomRight(),
                      {rect.right, lineTop},
                      {std::min(captionRight, rect.right), lineTop}});
}

Rect CDiagramGroupbox::GetPaintBounds(double zoom) const
{
    const Rect rect = GetEdges().AtZoom(zoom).Normalized();
    const qsizetype characters = std::max(m_variable.name.size(), kLongestValueText) + 3;
    const int reach = ToCoordinate(characters * GlyphExtent(GetLogFont().Scaled(zoom)));
    const int margin = GetPaintMargin(zoom);
    return rect.United(Rect::FromSize(rect.TopLeft(), {reach, margin})).Inflated(margin, margin);
}

QString CDiagramGroupbox::Export() const
{
    return FormatHtml("<div class='controls' style='border-width:2;border-style:groove;%1'>"
                      "<div class='controls' style='position:absolute;left:6;top:-6;"
                      "background-color:#c0c0c0;'>%3</div></div>");
}

void CDiagramStatic::Draw(Painter& painter, const Rect& rect)
{
    painter.FillSolidRect(rect, classic::kButtonFace);
    SelectControlFont(painter);
    painter.DrawText(GetTitle(), rect, Qt::TextSingleLine);
}

void CDiagramEdit::Draw(Painter& painter, const Rect& rect)
{
    CStdGrfx::drawsunkenframed3dWindow(painter, rect);

    const Painter::Scope restore(painter);
    painter.Clip(rect.Normalized());
    painter.SetBkMode(BkMode::Transparent);
    DrawText(painter, rect, m_currentColors.fore, GetVariableShow(), GetVariableShowReuse());
}

QString CDiagramEdit::Export() const
{
    return FormatHtml("<input class='controls' style='%1' type=text name='%2'></input>");
}

void CDiagramCombobox::Draw(Painter& painter, const Rect& rect)
{
    CStdGrfx::drawsunkenframed3dWindow(painter, rect);
    SelectControlFont(painter);
    DrawArrowButton(painter, RightEnd(rect, Zoomed(GetMinimumSize().height(), GetZoom())));
}

QString CDiagramCombobox::Export() const
{
    return FormatHtml("<select class='controls' style='%1' onchange='JavaScript:comboboxHandler(this)' "
                      "name='%2'></select>");
}

CDiagramListbox::CDiagramListbox()
{
    SetMinimumSize({20, 20});
    SetAllowActionType(AllowedActions::None);
}

void CDiagramListbox::Draw(Painter& painter, const Rect& rect)
{
    CStdGrfx::drawsunkenframed3dWindow(painter, rect);
    SelectControlFont(painter);

    const Rect bar = RightEnd(rect, Zoomed(GetMinimumSize().width(), GetZoom()));
    painter.FillSolidRect(bar, classic::kScrollBar);

    Rect upper{bar.left, bar.top, bar.right, bar.top + bar.Width()};
    Rect lower{bar.left, bar.bottom - bar.Width(), bar.right, bar.bottom};
    if (bar.Height() < 2 * bar.Width()) {
        upper.bottom = bar.top + bar.Height() / 2;
        lower.top = upper.bottom;
    }
    DrawArrowButton(painter, upper);
    DrawArrowButton(painter, lower);
}

QString CDiagramListbox::Export() const
{
    return FormatHtml("<select size=2 class='controls' style='%1' "
                      "onchange='JavaScript:listboxHandler(this)' name='%2'></select>");
}

const KindRegistration kRegistration{
    KindRow<CDiagramButton>(kWithTextForm),      KindRow<CDiagramCheckbox>(kWithTextForm),
    KindRow<CDiagramRadiobutton>(kWithTextForm), KindRow<CDiagramGroupbox>(kWithTextForm),
    KindRow<CDiagramStatic>(kWithTextForm),      KindRow<CDiagramEdit>(kWithTextForm),
    KindRow<CDiagramCombobox>(kWithTextForm),    KindRow<CDiagramListbox>(kWithTextForm)};

}  // namespace vexo
