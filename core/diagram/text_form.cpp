#include "core/diagram/text_form.h"

namespace vexo {

namespace {

constexpr struct {
    QLatin1StringView plain;
    QLatin1StringView escaped;
} kEscapes[] = {
    {QLatin1StringView(":"), QLatin1StringView("\\colon")},
    {QLatin1StringView(";"), QLatin1StringView("\\semicolon")},
    {QLatin1StringView(","), QLatin1StringView("\\comma")},
    {QLatin1StringView("\r\n"), QLatin1StringView("\\newline")},
};

}  // namespace

std::optional<TextLine> TextLine::Parse(const QString& line)
{
    const QStringList halves = line.split(u':');
    if (halves.size() != 2)
        return std::nullopt;

    QString fields = halves[1].trimmed();
    if (fields.endsWith(u';'))
        fields.chop(1);
    return TextLine{halves[0].trimmed(), fields.split(u',')};
}

QString TextLine::ToString() const
{
    return type + u':' + fields.join(u',') + u';';
}

QString EscapeField(QString text)
{
    for (const auto& escape : kEscapes)
        text.replace(escape.plain, escape.escaped);
    return text;
}

QString UnescapeField(QString text)
{
    for (const auto& escape : kEscapes)
        text.replace(escape.escaped, escape.plain);
    return text;
}

QString HtmlName(const QString& name)
{
    return name.toHtmlEscaped().replace(u'\'', "&#39;");
}

QString HtmlTitle(const QString& title)
{
    return HtmlName(title).replace(u' ', "&nbsp;");
}

QString HtmlPosition(const Rect& rect)
{
    return QString("position:absolute;left:%1;top:%2;width:%3;height:%4;")
        .arg(rect.left - 2)
        .arg(rect.top - 2)
        .arg(rect.Width())
        .arg(rect.Height());
}

QString HtmlButton(const Rect& rect, const QString& name, const QString& title)
{
    return QString(
               "\t<input class='controls' style='%1' type=button onclick='JavaScript:buttonHandler(this)' "
               "name='%2' value='%3'></input>")
        .arg(HtmlPosition(rect), HtmlName(name), HtmlTitle(title));
}

}  // namespace vexo
