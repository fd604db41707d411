#include "core/dialogelements/plot/plot_text.h"

namespace vexo {

bool CStr::Match(QStringView pattern, QStringView text)
{
    // After a mismatch only the latest star need take one character more.
    qsizetype afterStar = -1;
    qsizetype takenUpTo = 0;
    qsizetype p = 0;
    for (qsizetype t = 0; t < text.size();) {
        const bool hasMore = p < pattern.size();
        if (hasMore && pattern[p] == u'*') {
            afterStar = ++p;
            takenUpTo = t;
        } else if (hasMore && (pattern[p] == u'?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (afterStar >= 0) {
            p = afterStar;
            t = ++takenUpTo;
        } else {
            return false;
        }
    }
    return pattern.mid(p).count(u'*') == pattern.size() - p;
}

bool CStr::GetVar(QStringView text, bool& target)
{
    const QStringView word = text.trimmed();
    const bool isTrue = word == u"true" || word == u"TRUE" || word == u"1";
    if (!isTrue && word != u"false" && word != u"FALSE" && word != u"0")
        return false;
    target = isTrue;
    return true;
}

std::optional<double> CStr::ParseInRange(QStringView text, QStringView suffix, double low, double high)
{
    text = text.trimmed();
    if (text.endsWith(suffix, Qt::CaseInsensitive))
        text.chop(suffix.size());
    const std::optional<double> value = ParseWholeReal(text);
    if (!value || *value < low || *value > high || (*value == 0 && !text.startsWith(u'0')))
        return std::nullopt;
    return value;
}

}  // namespace vexo
