#pragma once

#include <QColor>

#include <cstdint>

namespace vexo {

/// A colour as files hold it: 0x00BBGGRR. The top byte passes through and is ignored in drawing.
struct Color {
    uint32_t value = 0;

    static Color FromQColor(const QColor& color);

    constexpr int Red() const { return static_cast<int>(value & 0xFF); }
    constexpr int Green() const { return static_cast<int>((value >> 8) & 0xFF); }
    constexpr int Blue() const { return static_cast<int>((value >> 16) & 0xFF); }
    QColor ToQColor() const { return {Red(), Green(), Blue()}; }

    friend constexpr bool operator==(Color, Color) = default;
};

/// Each channel keeps its low eight bits.
constexpr Color Rgb(int red, int green, int blue)
{
    return {static_cast<uint32_t>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16)};
}

inline Color Color::FromQColor(const QColor& color)
{
    return Rgb(color.red(), color.green(), color.blue());
}

/// The colour `step` of `steps` along the way from `from` to `to`, each channel truncated.
/// Without steps it is `from`; it never leaves the two colours.
constexpr Color Blend(Color from, Color to, double step, double steps = 1)
{
    if (!(steps > 0) || !(step > 0))
        return from;
    if (step >= steps)
        return to;
    const auto channel = [=](int a, int b) { return static_cast<int>(a + step * (b - a) / steps); };
    return Rgb(channel(from.Red(), to.Red()), channel(from.Green(), to.Green()),
               channel(from.Blue(), to.Blue()));
}

constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kGreen = Rgb(0, 255, 0);
constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Color kYellow = Rgb(255, 255, 0);
constexpr Color kGray = Rgb(128, 128, 128);
constexpr Color kLightGray = Rgb(192, 192, 192);

/// The colours of dialog-like faces on a plant screen. They are fixed, so that the desktop's theme changes
/// neither a screen nor a stored file.
namespace classic {
constexpr Color kButtonFace = Rgb(212, 208, 200);
constexpr Color kButtonShadow = kGray;
constexpr Color kButtonHighlight = kWhite;
constexpr Color kButtonText = kBlack;
constexpr Color kDarkShadow = Rgb(64, 64, 64);
constexpr Color kLight = kButtonFace;
constexpr Color kWindow = kWhite;
constexpr Color kWindowText = kBlack;
constexpr Color kGrayText = kGray;
constexpr Color kHighlight = Rgb(10, 36, 106);
constexpr Color kHighlightText = kWhite;
constexpr Color kScrollBar = kButtonFace;
constexpr Color kActiveCaption = kHighlight;
constexpr Color kWorkspace = kGray;
}  // namespace classic

}  // namespace vexo
