#pragma once

#include "core/platform/geometry.h"

#include <QImage>

#include <functional>

namespace vexo {

class Painter;

/// The part of an element's picture that stays as it is until the element changes: a table's ground, grid
/// and captions, a chart's ground, axes and scale. It is kept as an image, so that a repaint draws it in one
/// call and spends its time on the values alone.
///
/// A printer, a picture or a metafile gets the figures themselves; a device of our own that stands in for the
/// screen says so by its type, `QInternal::CustomRaster`, and gets the kept image as the screen does. Only a
/// layer that covers its whole area is kept: it is copied onto the screen, which costs less than painting it.
/// One with gaps would have to be blended, which costs more, and is painted directly.
///
/// All layers together keep at most `kBudgetBytes`. Once that is used, a further layer is painted directly
/// each time; the layers already kept stay, so that a screen with more than fits does not push out and
/// paint anew each layer in turn.
class StaticLayer
{
public:
    static constexpr qsizetype kBudgetBytes = 20 * 1024 * 1024;

    StaticLayer() = default;
    /// A copy is another element, which paints its own layer.
    StaticLayer(const StaticLayer&) {}
    StaticLayer& operator=(const StaticLayer&) { return *this; }
    ~StaticLayer();

    /// What decides the picture of a layer, taken together: a different one drops what is kept.
    class Key
    {
    public:
        template <class... Values>
        Key& Add(const Values&... values)
        {
            ((m_hash = qHashMulti(m_hash, values)), ...);
            return *this;
        }
        size_t Hash() const { return m_hash; }

    private:
        size_t m_hash = 0;
    };

    /// Draws the layer over `area`: as kept when `key` is that of the kept image, or else painted by `paint`,
    /// which draws in the coordinates of `area` as it would on the screen.
    void Draw(Painter& painter, const Rect& area, const Key& key, const std::function<void(Painter&)>& paint);

    /// Whether an image is kept, and its bytes.
    bool IsKept() const { return !m_image.isNull(); }
    /// The bytes that all layers keep together.
    static qsizetype GetKeptBytes();

private:
    void Drop();

    QImage m_image;
    size_t m_key = 0;
    /// The layer of `m_key` has gaps, and is painted directly.
    bool m_hasGaps = false;
};

}  // namespace vexo
