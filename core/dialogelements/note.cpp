#include "core/dialogelements/note.h"

#include "core/diagram/element_kinds.h"
#include "core/diagram/fill.h"
#include "core/dialogelements/text_bounds.h"
#include "core/platform/painter.h"
#include "core/platform/text.h"
#include "core/platform/value_text.h"

namespace vexo {

namespace {

bool EndsName(QChar character)
{
    return character == u' ' || character == u'\r' || character == u'\n';
}

QStringList NonEmptyLines(QString text)
{
    return text.replace(u'\r', u'\n').split(u'\n', Qt::SkipEmptyParts);
}

int Negative(int size)
{
    return ToCoordinate(-std::abs(double(size)));
}

}  // namespace

CDEDiagramText::CDEDiagramText()
{
    InitLook(u"Times New Roman");
    SetAllowActionType(AllowedActions::None);
    SetMemo(QStringLiteral("Note:\r\n1. @I1\r\n2. @Q2\r\n3. @AI3\r\n"));
}

void CDEDiagramText::Serialize(Archive& archive)
{
    CFlowchartLabel::Serialize(archive);
    archive.Transfer(m_flags, m_angle, m_transparent);
    if (archive.IsLoading())
        Parse();
}

void CDEDiagramText::SetMemo(const QString& memo)
{
    m_variable.name = memo;
    Parse();
}

void CDEDiagramText::Parse()
{
    const QString& memo = m_variable.name;
    m_references.clear();
    qsizetype position = 0;
    while (m_references.size() < kMaxReferences) {
        const qsizetype blank = memo.indexOf(u" @", position);
        if (blank < 0)
            break;
        const qsizetype start = blank + 2;
        position = std::find_if(memo.begin() + start, memo.end(), EndsName) - memo.begin();
        if (position > start)
            m_references.push_back({blank + 1, memo.mid(start, position - start)});
    }
    m_displayText = memo;
    m_longestText = Substitute([](double) { return QString(kLongestValueText, u'0'); });
}

QString CDEDiagramText::Substitute(const std::function<QString(double)>& format) const
{
    const QStringView memo = m_variable.name;
    QString text;
    qsizetype copied = 0;
    for (const Reference& reference : m_references) {
        text += memo.mid(copied, reference.position - copied);
        text += format(reference.value);
        copied = reference.position + 1 + reference.name.size();
    }
    text += memo.mid(copied);
    return text;
}

void CDEDiagramText::SetRuning(bool running)
{
    CFlowchartLabel::SetRuning(running);
    Parse();
}

QString CDEDiagramText::GetVariable(int index) const
{
    return index >= 0 && index < GetVariableCount() ? m_references[index].name : QString();
}

bool CDEDiagramText::RenameVariables(const VariableRenames& renames)
{
    QString memo = m_variable.name;
    // From the last, so that the positions of the others stand.
    for (auto reference = m_references.rbegin(); reference != m_references.rend(); ++reference) {
        if (const std::optional<QString> name = renames.NewName(reference->name))
            memo.replace(reference->position + 1, reference->name.size(), *name);
    }
    const bool renamed = memo != m_variable.name;
    if (renamed)
        SetMemo(memo);
    return RenameFormulasAndActions(renames) || renamed;
}

bool CDEDiagramText::UpdateVariableValue(const QString& name, double value)
{
    bool taken = false;
    for (Reference& reference : m_references) {
        if (EqualsNoCase(reference.name, name)) {
            reference.value = value;
            taken = true;
        }
    }
    return taken;
}

bool CDEDiagramText::UpdateVariableValues(std::span<const double> values)
{
    const size_t count = std::min(values.size(), m_references.size());
    for (size_t i = 0; i < count; ++i)
        m_references[i].value = values[i];
    return count > 0;
}

void CDEDiagramText::DoSomethingAfterUpdateValue()
{
    m_displayText = Substitute(ConvertDataToString);
}

bool CDEDiagramText::IsTurned() const
{
    return Truncate(m_angle * 10) >= 1;
}

LOGFONT CDEDiagramText::GetTurnedFont() const
{
    constexpr int kDefaultHeight = -14;
    constexpr int kLightWeight = 200;

    LOGFONT font = GetLogFont();
    font.height = font.height == 0 ? kDefaultHeight : Negative(font.height);
    font.width = font.width == 0 ? Truncate(font.height * 1.3) : Negative(font.width);
    font.escapement = Truncate(m_angle * 10);
    font.orientation = 0;
    if (font.weight <= 0)
        font.weight = kLightWeight;
    if (const QString face = font.FaceName(); face.isEmpty() || face.startsWith(u'@'))
        font.SetFaceName(GetSystemFontName());
    return font;
}

void CDEDiagramText::Draw(Painter& painter, const Rect& rect)
{
    painter.SetBkMode(BkMode::Transparent);
    painter.SetTextColor(m_designColors.fore);
    if (!m_transparent) {
        painter.SetPen(GetPen());
        PaintFilledRect(painter, rect, Fill::Of(*this));
    }

    if (IsTurned())
        DrawTurned(painter, rect);
    else
        DrawWrapped(painter, rect, GetVariableShow(), GetVariableShowReuse());
}

void CDEDiagramText::DrawTurned(Painter& painter, const Rect& rect) const
{
    const LOGFONT font = GetTurnedFont();
    painter.SetFont(font);
    const int y = m_angle >= 180 ? rect.top : rect.bottom;
    double x = rect.left;
    for (const QString& line : NonEmptyLines(GetVariableShow())) {
        x += std::abs(font.width);
        painter.TextOut(ToCoordinate(x), y, line);
    }
}

Rect CDEDiagramText::GetPaintBounds(double zoom) const
{
    const QString& memo = m_variable.name;
    if (!IsTurned())
        return GetWrappedBounds(zoom, m_longestText).United(GetWrappedBounds(zoom, memo));

    const QStringList lines = NonEmptyLines(m_longestText + u'\n' + memo);
    qsizetype longest = 0;
    for (const QString& line : lines)
        longest = std::max(longest, line.size());
    const double glyphs = longest + lines.size() / 2 + 1;
    const int reach = ToCoordinate(glyphs * GlyphExtent(GetTurnedFont()) + GetPaintMargin(zoom));
    return GetEdges().AtZoom(zoom).Normalized().Inflated(reach, reach);
}

const KindRegistration kRegistration{KindRow<CDEDiagramText>(kWithTextForm)};

}  // namespace vexo
