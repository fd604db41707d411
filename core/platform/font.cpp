#include "core/platform/font.h"

#include "core/platform/numbers.h"
#include "core/platform/text.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace vexo {
namespace {

constexpr int kDefaultLineHeight = 16;
constexpr int kMaxPixelSize = 2000;
constexpr int kCachedFonts = 256;

constexpr auto kSans = "Liberation Sans";
constexpr auto kSerif = "Liberation Serif";
constexpr auto kMono = "Liberation Mono";
constexpr auto kChinese = "WenQuanYi Micro Hei";

/// Faces that stored screens name, and the installed ones that stand for them on every station.
constexpr struct {
    const char16_t* face;
    const char* family;
} kSubstitutes[] = {
    {u"", kSans},
    {u"System", kSans},
    {u"MS Sans Serif", kSans},
    {u"MS Shell Dlg", kSans},
    {u"Arial", kSans},
    {u"Ariel", kSans},
    {u"Tahoma", kSans},
    {u"Verdana", kSans},
    {u"Times New Roman", kSerif},
    {u"Courier", kMono},
    {u"Courier New", kMono},
    {u"Fixedsys", kMono},
    {u"SimSun", kChinese},
    {u"宋体", kChinese},
    {u"黑体", kChinese},
};

QString FamilyOf(QString face)
{
    if (face.startsWith('@'))  // the variant of a face for vertical writing
        face.remove(0, 1);
    for (const auto& substitute : kSubstitutes) {
        if (EqualsNoCase(face, substitute.face))
            return substitute.family;
    }
    return face;
}

int PixelSizeOf(const LOGFONT& description, QFont font)
{
    if (description.height < 0)
        return -std::max(description.height, -kMaxPixelSize);
    constexpr int kProbeSize = 100;
    font.setPixelSize(kProbeSize);
    const double lineHeight = description.height > 0 ? description.height : kDefaultLineHeight;
    return std::clamp(Truncate(lineHeight * kProbeSize / QFontMetricsF(font).height() + 0.5), 1,
                      kMaxPixelSize);
}

QFont Create(const LOGFONT& description)
{
    QFont font;
    font.setFamilies({FamilyOf(description.FaceName()), kSans, kChinese});
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setWeight(
        QFont::Weight(description.weight > 0 ? std::min(description.weight, 1000) : kNormalWeight));
    font.setItalic(description.italic != 0);
    font.setUnderline(description.underline != 0);
    font.setStrikeOut(description.strikeOut != 0);
    font.setPixelSize(PixelSizeOf(description, font));
    if (description.width > 0) {
        const double natural = QFontMetricsF(font).horizontalAdvance('x');
        font.setStretch(std::clamp(Truncate(100.0 * description.width / natural), 10, 400));
    }
    return font;
}

int ScaleSize(int size, double zoom)
{
    const int scaled = Truncate(size * zoom);
    return scaled != 0 ? scaled : std::clamp(size, -1, 1);
}

}  // namespace

LOGFONT LOGFONT::Make(QStringView faceName, int height, int weight)
{
    LOGFONT font{.height = height, .weight = weight};
    font.SetFaceName(faceName);
    return font;
}

LOGFONT LOGFONT::FromQFont(const QFont& font)
{
    LOGFONT description = Make(font.family(), -QFontInfo(font).pixelSize(), font.weight());
    description.italic = font.italic();
    description.underline = font.underline();
    description.strikeOut = font.strikeOut();
    return description;
}

QString LOGFONT::FaceName() const
{
    return ReadField(face);
}

void LOGFONT::SetFaceName(QStringView name)
{
    WriteField(face, name);
}

LOGFONT LOGFONT::Scaled(double zoom) const
{
    LOGFONT scaled = *this;
    scaled.height = ScaleSize(height, zoom);
    scaled.width = ScaleSize(width, zoom);
    return scaled;
}

QFont LOGFONT::ToQFont() const
{
    static QCache<QByteArray, QFont> cache(kCachedFonts);
    if (cache.isEmpty())
        qAddPostRoutine([] { cache.clear(); });  // a font must not outlive the application

    const QByteArray key(reinterpret_cast<const char*>(this), sizeof *this);
    if (!cache.contains(key))
        cache.insert(key, new QFont(Create(*this)));
    return *cache.object(key);
}

LOGFONT GetDefaultGuiFont()
{
    return LOGFONT::Make(GetSystemFontName(), -11);
}

QString GetSystemFontName()
{
    return "MS Sans Serif";
}

}  // namespace vexo
