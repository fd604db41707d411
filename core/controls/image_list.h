#pragma once

#include "core/platform/color.h"

#include <QIcon>

#include <vector>

namespace vexo {

/// A copy of `image` in which the pixels of the colour `mask` are transparent.
QImage WithMaskColor(const QImage& image, Color mask);

/// Numbered small pictures: icons, or the cells of one strip.
class CTCImageList
{
public:
    static constexpr int kMaxImages = 256;

    CTCImageList() = default;
    CTCImageList(std::initializer_list<QIcon> icons)
        : m_icons(icons)
    {}

    /// Cuts a strip into cells, by default squares as high as the strip. False when it holds no whole cell.
    bool CreateTC(const QImage& strip, Color mask = kWhite, QSize cell = {});

    int GetImageCount() const { return static_cast<int>(m_icons.size()); }
    /// Null where there is none.
    QIcon At(int index) const;
    /// Ignores an index outside 0 to 255.
    void Set(int index, const QIcon& icon);

private:
    std::vector<QIcon> m_icons;
};

}  // namespace vexo
