#include "core/dialogelements/text_bounds.h"

#include <cmath>

namespace vexo {

double GlyphExtent(const LOGFONT& font)
{
    constexpr double kDefaultHeight = 16;
    const double height = font.height == 0 ? kDefaultHeight : std::abs(double(font.height));
    return std::max(1.5 * height, 2 * std::abs(double(font.width)));
}

Rect WrappedTextBounds(const Rect& rect, const LOGFONT& font, QStringView text)
{
    qsizetype word = 0;
    qsizetype longestWord = 0;
    for (const QChar character : text) {
        word = character.isSpace() ? 0 : word + 1;
        longestWord = std::max(longestWord, word);
    }

    const double glyph = GlyphExtent(font);
    const double wraps = std::min<double>(text.size(), 2 * text.size() * glyph / std::max(rect.Width(), 1));
    const double lines = text.count(u'\n') + 1 + wraps;
    return {rect.left, rect.top, std::max(rect.right, ToCoordinate(rect.left + longestWord * glyph)),
            std::max(rect.bottom, ToCoordinate(rect.top + lines * glyph))};
}

}  // namespace vexo
