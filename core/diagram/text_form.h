#pragma once

#include "core/platform/geometry.h"

#include <QStringList>

#include <optional>

// The one-line text form of elements, links and the paper (docs/file-formats-elements.md), and HTML lines.
namespace vexo {

/// A line "type:field,field,...;" taken apart.
struct TextLine {
    QString type;
    QStringList fields;

    /// Nothing unless the line has exactly one colon.
    static std::optional<TextLine> Parse(const QString& line);
    QString ToString() const;
};

/// Hides the separators and line breaks of a title or name.
QString EscapeField(QString text);
QString UnescapeField(QString text);

/// A name or title that is safe inside an HTML attribute or element.
QString HtmlName(const QString& name);
/// The same with unbreakable blanks.
QString HtmlTitle(const QString& title);
/// "position:absolute;left:8;top:18;width:100;height:25;"
QString HtmlPosition(const Rect& rect);
/// The whole line of an element that exports as a push button.
QString HtmlButton(const Rect& rect, const QString& name, const QString& title);

}  // namespace vexo
