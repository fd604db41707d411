#pragma once

#include "workbench/modules/module_layout.h"

#include <QImage>

class QPainter;

// The drawings that module pictures are made of. Each sets the pen, the brush and the font that it needs.
namespace vexo::module_art {

/// The housing with its two terminal strips.
void DrawBody(QPainter& painter, const ModuleLayout& layout);
void DrawNamePlate(QPainter& painter, const QRect& rect);
void DrawLamp(QPainter& painter, const QRect& rect, bool lit);
/// The relay contact below the two terminals of an output.
void DrawContact(QPainter& painter, const QRect& firstLamp, bool closed);
void DrawLinkLamp(QPainter& painter, const QRect& rect, bool linked);
void DrawKey(QPainter& painter, const KeyPlace& place, bool pressed);
void DrawLabel(QPainter& painter, const QRect& rect, const QString& text,
               Qt::Alignment alignment = Qt::AlignCenter, int pixelSize = 9);

/// A display symbol: the arrows up, down, left and right, first filled and then outlined.
constexpr int kSymbolCount = 8;
QImage MakeSymbol(int index);

}  // namespace vexo::module_art
