#pragma once

#include <QFont>
#include <QString>

#include <array>
#include <cstdint>

namespace vexo {

constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;

/// A font as files hold it (60 bytes).
struct LOGFONT {
    int32_t height = 0;      ///< below 0: pixels of a character; above 0: of a line; 0: the default size
    int32_t width = 0;       ///< mean pixels of a character; 0 for the natural width
    int32_t escapement = 0;  ///< tenths of a degree, counter-clockwise
    int32_t orientation = 0;
    int32_t weight = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    std::array<char, 32> face{};

    static LOGFONT Make(QStringView faceName, int height, int weight = kNormalWeight);
    /// The description of a font that the user chose.
    static LOGFONT FromQFont(const QFont& font);

    QString FaceName() const;
    void SetFaceName(QStringView name);
    /// With height and width multiplied by `zoom` and truncated. A size never shrinks to "default".
    LOGFONT Scaled(double zoom) const;
    /// The installed font that stands for this one. Main thread only.
    QFont ToQFont() const;

    friend bool operator==(const LOGFONT&, const LOGFONT&) = default;
};
static_assert(sizeof(LOGFONT) == 60);

/// The font of dialog-like faces on a plant screen. It does not follow the desktop.
LOGFONT GetDefaultGuiFont();
/// The face name of that font.
QString GetSystemFontName();

}  // namespace vexo
