#include "core/controls/auto_font.h"

#include "core/platform/numbers.h"
#include "core/widgets/choosers.h"

#include <QStringList>

namespace vexo {
namespace {

constexpr std::array kNumberFields{&LOGFONT::height, &LOGFONT::width, &LOGFONT::escapement,
                                   &LOGFONT::orientation, &LOGFONT::weight};
constexpr std::array kByteFields{&LOGFONT::italic,  &LOGFONT::underline,     &LOGFONT::strikeOut,
                                 &LOGFONT::charSet, &LOGFONT::outPrecision,  &LOGFONT::clipPrecision,
                                 &LOGFONT::quality, &LOGFONT::pitchAndFamily};

constexpr uint8_t kDefaultCharSet = 1;
constexpr uint8_t kProofQuality = 2;
constexpr uint8_t kVariablePitchRoman = 18;

}  // namespace

CAutoFont::CAutoFont(QStringView faceName)
    : LOGFONT{.height = -12,
              .weight = kNormalWeight,
              .charSet = kDefaultCharSet,
              .quality = kProofQuality,
              .pitchAndFamily = kVariablePitchRoman}
{
    SetFaceName(faceName);
}

int CAutoFont::SetHeightA(int pixels)
{
    return std::exchange(height, pixels > 0 ? -pixels : pixels);
}

bool CAutoFont::SetBold(bool bold)
{
    const bool wasBold = GetBold();
    weight = bold ? kBoldWeight : kNormalWeight;
    return wasBold;
}

QString CAutoFont::ContractFont() const
{
    QStringList fields;
    for (const auto field : kNumberFields)
        fields << QString::number(this->*field);
    for (const auto field : kByteFields)
        fields << QString::number(this->*field);
    fields << FaceName() << QString::number(m_color.value);
    return fields.join(',');
}

void CAutoFont::ExtractFont(const QString& text)
{
    QStringList fields = text.split(',');
    const auto take = [&fields] { return fields.size() > 1 ? fields.takeFirst() : QString(); };
    for (const auto field : kNumberFields)
        this->*field = ParseInt(take());
    for (const auto field : kByteFields)
        this->*field = static_cast<uint8_t>(ParseInt(take()));
    SetFaceName(take());
    m_color = {Truncate<uint32_t>(ParseReal(fields.first()))};
}

bool CAutoFont::GetFontFromDialog(QWidget* parent)
{
    const std::optional<QFont> font = ChooseFont(ToQFont(), parent);
    if (!font)
        return false;
    SetLogFont(FromQFont(*font));
    if (const std::optional<QColor> color = ChooseColor(m_color.ToQColor(), parent))
        m_color = Color::FromQColor(*color);
    return true;
}

}  // namespace vexo
