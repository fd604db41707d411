#include "core/controls/numeric_edit.h"

#include "core/platform/numbers.h"
#include "core/platform/prompts.h"

#include <QTimer>

#include <cmath>

namespace vexo {
namespace {

/// Limits often come from single-precision settings, where a typed 0.9 must not exceed 0.9f.
bool IsWithin(double value, std::pair<double, double> range)
{
    const auto meets = [value](double limit) {
        const bool fraction = value != std::trunc(value);
        return fraction && std::abs(value - limit) <= std::abs(limit) * FLT_EPSILON;
    };
    return (value >= range.first || meets(range.first)) && (value <= range.second || meets(range.second));
}

/// The minimum wins in an empty range.
double Limit(double value, std::pair<double, double> range)
{
    return std::max(range.first, std::min(value, range.second));
}

NumberCheck CheckText(const QString& text, std::pair<double, double> range, bool truncate)
{
    if (text == "+" || text == "-")
        return NumberCheck::OnlySign;
    const std::optional<double> value = ParseWholeReal(text);
    if (!value)
        return NumberCheck::NotANumber;
    return IsWithin(truncate ? std::trunc(*value) : *value, range) ? NumberCheck::Valid
                                                                   : NumberCheck::OutOfRange;
}

/// More digits only ever move a number away from zero.
bool MayGrowInto(const QString& text, std::pair<double, double> range)
{
    const double value = ParseReal(text);
    return text.startsWith('-') ? value > range.second : value < range.first;
}

}  // namespace

/// Hands every change by the user to the edit, whether typed, pasted or dropped.
class CNumEdit2::Validator : public QValidator
{
public:
    explicit Validator(CNumEdit2& edit)
        : QValidator(&edit)
        , m_edit(edit)
    {}

    State validate(QString& text, int& cursor) const override
    {
        return m_edit.isModified() ? m_edit.Review(text, cursor) : Acceptable;
    }

private:
    CNumEdit2& m_edit;
};

CNumEdit2::CNumEdit2(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new Validator(*this));
}

NumberCheck CNumEdit2::IsValid(const QString& text) const
{
    return CheckText(text, m_range, false);
}

NumberCheck CNumEdit2::Check(const QString& text) const
{
    return CheckText(text, CheckedRange(), m_type == VALUETYPE::Long);
}

std::pair<double, double> CNumEdit2::CheckedRange() const
{
    return m_type == VALUETYPE::Long ? std::pair<double, double>(m_wholeRange) : m_range;
}

double CNumEdit2::Clamped(double value) const
{
    if (m_type != VALUETYPE::Real && m_wholeRange.first <= m_wholeRange.second)
        value = Limit(value, m_wholeRange);
    return Limit(value, CheckedRange());
}

double CNumEdit2::GetValue() const
{
    const std::optional<double> value = ParseWholeReal(text());
    if (!value)
        return CheckedRange().first;
    return IsValid() == NumberCheck::Valid ? *value : Clamped(*value);
}

long CNumEdit2::GetValueLong() const
{
    return ParseWholeReal(text()) ? Truncate<long>(GetValue()) : m_wholeRange.first;
}

bool CNumEdit2::SetValue(double value)
{
    if (!IsWithin(value, m_range))
        return false;
    setText(ToText(value, m_type == VALUETYPE::Integer));
    return true;
}

bool CNumEdit2::SetValue(long value)
{
    if (value < m_wholeRange.first || value > m_wholeRange.second)
        return false;
    setText(ToText(static_cast<double>(value), m_type != VALUETYPE::Real));
    return true;
}

void CNumEdit2::ChangeAmount(int steps)
{
    SetValue(Limit(GetValue() + steps * m_delta, m_range));
}

void CNumEdit2::ChangeAmount(long steps)
{
    SetValue(Truncate<long>(Limit(GetValueLong() + steps * m_delta, m_wholeRange)));
}

void CNumEdit2::Commit()
{
    const NumberCheck check = IsValid();
    if (check == NumberCheck::Valid || text().isEmpty())
        return;
    setText(ClampedText(text()));
    Report(check);
}

void CNumEdit2::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space)
        return;
    if (IsEnterKey(*event)) {
        Commit();
        QLineEdit::keyPressEvent(event);
        event->accept();
        if (m_notifyOwner)
            emit EnterPressed(m_id);
        return;
    }
    m_refused = false;
    QLineEdit::keyPressEvent(event);
    if (m_refused)
        selectAll();
}

void CNumEdit2::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::PopupFocusReason)
        Commit();
    QLineEdit::focusOutEvent(event);
}

QValidator::State CNumEdit2::Review(QString& text, int& cursor)
{
    const NumberCheck check = Check(text);
    if (check == NumberCheck::Valid) {
        GrowDecimals(ParseReal(text));
        return QValidator::Acceptable;
    }
    if (text.isEmpty() && m_allowEmpty)
        return QValidator::Acceptable;
    if (check == NumberCheck::NotANumber) {
        m_refused = true;
        Report(check);
        return QValidator::Invalid;
    }
    if (check == NumberCheck::OnlySign || MayGrowInto(text, CheckedRange()))
        return QValidator::Intermediate;

    text = m_textLimit > 0 ? text.left(m_textLimit) : ClampedText(text);
    cursor = static_cast<int>(text.size());
    Report(check);
    return QValidator::Acceptable;
}

void CNumEdit2::GrowDecimals(double value)
{
    const QString digits = FormatDecimal(ParseReal(FormatG(value)));
    if (const qsizetype point = digits.indexOf('.'); point >= 0)
        m_decimals = std::max(m_decimals, static_cast<int>(digits.size() - point - 1));
}

QString CNumEdit2::ToText(double value, bool whole)
{
    if (whole)
        return QString::number(Truncate<qlonglong>(value));
    GrowDecimals(value);
    return FormatFixed(value, m_decimals);
}

QString CNumEdit2::ClampedText(const QString& text)
{
    return ToText(Clamped(ParseReal(text)), m_type != VALUETYPE::Real);
}

void CNumEdit2::Report(NumberCheck check)
{
    if (!m_verbose || check == NumberCheck::OnlySign)
        return;
    // Later, as a message box must not take the focus in the middle of an edit.
    QTimer::singleShot(0, this, [check] {
        ShowError(check == NumberCheck::OutOfRange ? "Given value is out of range.\n"
                                                   : "Characters must be a number.\n");
    });
}

}  // namespace vexo
