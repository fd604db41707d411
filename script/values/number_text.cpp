#include "script/values/number_text.h"

#include "script/values/value.h"

#include <QRegularExpression>

#include <cmath>

namespace vexo::script {

namespace {

constexpr int kLeastPlainExponent = -4;

bool IsDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

QString WithoutTrailingZeros(QString decimal)
{
    while (decimal.endsWith('0'))
        decimal.chop(1);
    if (decimal.endsWith('.'))
        decimal.chop(1);
    return decimal;
}

std::optional<double> ParseDecimal(QStringView text)
{
    QString plain;
    bool inWholePart = true;
    for (const QChar character : text) {
        const bool separatesGroups =
            character == u',' && inWholePart && !plain.isEmpty() && IsDigit(plain.back());
        if (separatesGroups)
            continue;
        if (QStringView(u".eE").contains(character))
            inWholePart = false;
        else if (!IsDigit(character) && character != u'+' && character != u'-')
            return std::nullopt;
        plain += character;
    }
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (ok || std::isinf(value))
        return value;
    // What is too small for a Double is 0, as in 1e-400.
    static const QRegularExpression kDecimal(R"(^[+-]?(\d+\.?\d*|\.\d+)[eE][+-]?\d+$)");
    return kDecimal.match(plain).hasMatch() ? std::optional(0.0) : std::nullopt;
}

}  // namespace

QString FormatReal(double value, int digits)
{
    if (value == 0)
        return "0";
    const QString scientific = QString::number(value, 'E', digits - 1);
    const qsizetype mark = scientific.indexOf('E');
    const QString mantissa = WithoutTrailingZeros(scientific.left(mark));
    const int exponent = scientific.mid(mark + 1).toInt();
    const qsizetype point = mantissa.indexOf('.');
    const int decimals = (point < 0 ? 0 : static_cast<int>(mantissa.size() - point - 1)) - exponent;
    if (exponent < kLeastPlainExponent || exponent >= digits || decimals > digits)
        return mantissa + scientific.mid(mark);
    return QString::number(value, 'f', std::max(decimals, 0));
}

QString FormatCurrencyAmount(std::int64_t scaled)
{
    const QString decimal = QString("%1%2.%3")
                                .arg(scaled < 0 ? "-" : "")
                                .arg(std::abs(scaled / kCurrencyScale))
                                .arg(std::abs(scaled % kCurrencyScale), 4, 10, QChar('0'));
    return WithoutTrailingZeros(decimal);
}

std::optional<std::int32_t> ParseBitPattern(QStringView digits, int base, bool isLong)
{
    bool ok = false;
    const std::uint32_t bits = digits.toUInt(&ok, base);
    if (!ok)
        return std::nullopt;
    if (!isLong && bits <= 0xFFFF)
        return static_cast<std::int16_t>(bits);
    return static_cast<std::int32_t>(bits);
}

std::optional<double> ParseNumber(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith(u"&h", Qt::CaseInsensitive))
        return ParseBitPattern(text.mid(2), 16, true);
    if (text.startsWith(u"&o", Qt::CaseInsensitive))
        return ParseBitPattern(text.mid(2), 8, true);
    return ParseDecimal(text);
}

}  // namespace vexo::script
