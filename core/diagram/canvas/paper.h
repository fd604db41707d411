#pragma once

#include "core/diagram/edges.h"
#include "core/platform/color.h"

#include <QMargins>

class QPainter;

namespace vexo {

/// How far elements may go.
enum class Restraints { None = 0, Paper = 1, Margins = 2 };

/// The sheet that a canvas shows its elements on: how it looks, and where it lets them go.
struct Paper {
    QSize size{0, 0};
    Color background = classic::kWindow;

    QSize grid{8, 8};  ///< at least 1 by 1
    Color gridColor = kLightGray;
    bool gridVisible = true;
    bool snapToGrid = false;

    QMargins margins{8, 8, 8, 16};
    Color marginColor = Rgb(128, 128, 255);
    bool marginsVisible = false;
    Restraints restraints = Restraints::None;

    /// The nearest grid point while snapping is on, else `point`.
    QPoint Snap(QPoint point) const;
    /// The nearest point that the restraints allow.
    QPoint Restrain(QPoint point) const;
    /// As much of a move of the normalised `box` as the restraints allow.
    QPointF RestrainMove(const Edges& box, QPointF move) const;
    /// The smallest paper that the restraints allow around elements that reach as far as `corner`.
    QSize SmallestSize(QPoint corner) const;

    /// The pixels that the paper covers.
    Rect ZoomedRect(double zoom) const;
    /// Paints sheet, grid and margins within `exposed`, in zoomed coordinates.
    void Paint(QPainter& painter, const Rect& exposed, double zoom) const;
};

}  // namespace vexo
