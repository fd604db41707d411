#include "core/elements/texts/data_box.h"

#include "core/diagram/element_kinds.h"
#include "core/diagram/fill.h"

namespace vexo {

namespace {

/// By the number of decimals.
constexpr struct {
    const char* sample;
    int length;
} kFormats[] = {{"12345", 5}, {"123.4", 5}, {"123.45", 6}, {"123.456", 7}};
constexpr int kMostDecimals = std::size(kFormats) - 1;

}  // namespace

CDrawDatabox::CDrawDatabox()
{
    m_designColors = {.fore = Rgb(0, 255, 255), .back = kBlack, .fill = kBlack, .line = kWhite};
    m_currentColors = m_designColors;
    SetFillMode(kFillSolid);
    m_display->ModifyDigiStyle(0, DIGI_HIDE_UNLIT);
}

void CDrawDatabox::Serialize(Archive& archive)
{
    SerializeHead(archive, {kHasTransparent});
    archive.Transfer(m_decimals);
    if (m_flags.Announces(kHasTransparent))
        archive.Transfer(m_transparent);
}

double CDrawDatabox::ScaleValue(double raw) const
{
    // Dividing is exact where multiplying by 0.1 is not, and a reading at a limit must raise its alarm.
    return raw / std::pow(10.0, std::max(m_decimals, 0));
}

bool CDrawDatabox::UpdateVariableValue(const QString& name, double value)
{
    return PlantElement::UpdateVariableValue(name, ScaleValue(value));
}

bool CDrawDatabox::UpdateVariableValues(std::span<const double> values)
{
    return !values.empty() && !m_variable.name.isEmpty() &&
           UpdateVariableValue(m_variable.name, values.front());
}

int CDrawDatabox::GetShownDecimals() const
{
    return m_decimals > kMostDecimals ? 0 : std::max(m_decimals, 0);
}

QString CDrawDatabox::GetShownText() const
{
    const int decimals = GetShownDecimals();
    if (!GetRuning())
        return kFormats[m_decimals > kMostDecimals ? 2 : decimals].sample;
    return decimals > 0 ? FormatFixed(GetValue(), decimals) : QString::number(Truncate<int64_t>(GetValue()));
}

void CDrawDatabox::Draw(Painter& painter, const Rect& rect)
{
    m_display->SetColor(m_currentColors.fore, m_currentColors.fore);
    m_display->SetBkColor(m_currentColors.back);
    m_display->SetTransparent(m_transparent);
    m_display->SetFormatLength(GetRuning() ? kFormats[GetShownDecimals()].length : -1);
    m_display->SetText(GetShownText());
    m_display->Draw(painter, rect.Normalized());
}

const KindRegistration kRegistration{KindRow<CDrawDatabox>()};

}  // namespace vexo
