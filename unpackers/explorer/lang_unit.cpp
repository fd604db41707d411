#include "unpackers/explorer/lang_unit.h"

#include "core/platform/color.h"
#include "core/platform/paths.h"

#include <QLocale>
#include <QWidget>

namespace vexo {

namespace {

constexpr std::pair<QLocale::Language, int> kLanguageIds[] = {
    {QLocale::Chinese, kChineseLanguage},
    {QLocale::German, 1031},
    {QLocale::French, 1036},
    {QLocale::Italian, 1040},
    {QLocale::Japanese, 1041},
    {QLocale::Korean, 1042},
    {QLocale::Portuguese, 1046},
    {QLocale::Russian, 1049},
    {QLocale::Spanish, 3082},
};

/// A number, or a name such as "clRed". "clWindowText" gives no colour, which keeps the usual one.
QColor ParseColor(const QString& text)
{
    bool isNumber = false;
    const uint value = QString(text).replace('$', "0x").toUInt(&isNumber, 0);
    return isNumber ? Color{value}.ToQColor() : QColor::fromString(text.mid(2));
}

/// The character set is not needed, as glyphs are taken from whichever font has them.
void ApplyFontText(QFont& font, QColor& color, QString text)
{
    enum Field { Name, Size, Style, Pitch, Colour };
    constexpr int kFixedPitch = 2;

    QStringList fields = text.replace(';', ',').split(',');
    for (QString& field : fields)
        field = field.trimmed();

    if (!fields[Name].isEmpty())
        font.setFamily(fields[Name]);
    if (const int size = fields.value(Size).toInt(); size > 0)
        font.setPointSize(size);
    if (fields.size() > Style) {
        const QString style = fields[Style].toUpper();
        font.setBold(style.contains('B'));
        font.setItalic(style.contains('I'));
        font.setUnderline(style.contains('U'));
        font.setStrikeOut(style.contains('S'));
    }
    if (fields.size() > Pitch)
        font.setFixedPitch(fields[Pitch].toInt() == kFixedPitch);
    if (fields.size() > Colour)
        color = ParseColor(fields[Colour]);
}

}  // namespace

int LanguageIdOf(const QLocale& locale)
{
    for (const auto& [language, id] : kLanguageIds) {
        if (language == locale.language())
            return id;
    }
    return kEnglishLanguage;
}

StringTable ChooseLanguage(const QStringList& arguments, int userLanguageId)
{
    int requestedId = userLanguageId;
    for (const QString& argument : arguments) {
        if (!argument.startsWith("-l", Qt::CaseInsensitive))
            continue;
        const int id = argument.mid(2).toInt();
        const bool hasFourDigits = id >= 1000 && id <= 9999;
        requestedId = hasFourDigits ? id : userLanguageId;
    }
    return StringTable::LoadNearest(GetProgramFolder(), requestedId, userLanguageId);
}

void SetFormFont(QWidget& form, const StringTable& texts)
{
    QFont font;
    QColor color;
    for (const TextId id : {TextId::BaseFont, TextId::FormFont})
        ApplyFontText(font, color, texts[id]);
    form.setFont(font);
    if (color.isValid()) {
        QPalette palette = form.palette();
        palette.setColor(QPalette::WindowText, color);
        form.setPalette(palette);
    }
}

QString ToDialogFilter(const QString& filter)
{
    const QStringList fields = filter.split('|');
    QStringList choices;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        const QString patterns = QString(fields[i + 1]).replace("*.*", "*").replace(';', ' ');
        choices << QString("%1 (%2)").arg(fields[i].section('(', 0, 0).trimmed(), patterns);
    }
    return choices.join(";;");
}

}  // namespace vexo
