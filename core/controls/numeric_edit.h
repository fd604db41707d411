#pragma once

#include "core/controls/enter_key.h"

#include <QLineEdit>
#include <QValidator>

#include <cfloat>
#include <utility>

namespace vexo {

/// A line edit in which Enter does not close the dialog.
using CEditQv = KeepsEnter<QLineEdit>;

/// How a numeric edit shows its value, and which of its two ranges it checks.
enum class VALUETYPE {
    Integer = 0,  ///< no decimals, within the floating range
    Real = 1,     ///< with decimals, within the floating range
    Long = 3,     ///< within the whole-number range
};

enum class NumberCheck { Valid, OutOfRange, NotANumber, OnlySign };

/// An edit for one number. What is typed or pasted is refused when it is no number and clamped when it
/// overshoots; a number that more digits may still bring into range is left alone until Enter or loss of
/// focus.
class CNumEdit2 : public QLineEdit
{
    Q_OBJECT

public:
    explicit CNumEdit2(QWidget* parent = nullptr);

    void SetValueType(VALUETYPE type) { m_type = type; }
    /// The decimals grow by themselves with the values shown.
    void SetNumberAfterPoint(int decimals) { m_decimals = decimals; }
    void SetRange(double minimum, double maximum) { m_range = {minimum, maximum}; }
    std::pair<double, double> GetRange() const { return m_range; }
    /// This range is empty until it is set.
    void SetRange_Long(long minimum, long maximum) { m_wholeRange = {minimum, maximum}; }
    std::pair<long, long> GetRange_Long() const { return m_wholeRange; }
    void SetDelta(double delta) { m_delta = delta; }
    double GetDelta() const { return m_delta; }

    /// Whether a message box explains refused input.
    void Verbose(bool verbose) { m_verbose = verbose; }
    bool Verbose() const { return m_verbose; }
    void EnableEmpty(bool allow) { m_allowEmpty = allow; }
    /// When positive, a text that overshoots is cut to this length while typing, and clamped only on commit.
    void SetTextLength(int characters) { m_textLimit = characters; }
    void SetID(int id) { m_id = id; }
    int GetID() const { return m_id; }
    /// Whether Enter emits `EnterPressed`.
    void SetOwnerProcess(bool notify) { m_notifyOwner = notify; }

    NumberCheck IsValid() const { return Check(text()); }
    /// Always against the floating range.
    NumberCheck IsValid(const QString& text) const;

    /// The value that a commit would leave; the minimum when the text is no number.
    double GetValue() const;
    long GetValueLong() const;
    /// These refuse a value outside their range: the floating one, or for a `long` the whole-number one.
    bool SetValue(double value);
    bool SetValue(int value) { return SetValue(static_cast<double>(value)); }
    bool SetValue(long value);
    /// Steps by the delta within the floating range, or for a `long` within the whole-number one.
    void ChangeAmount(int steps);
    void ChangeAmount(long steps);

    /// Brings the text into range.
    void Commit();

signals:
    void EnterPressed(int id);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Validator;

    NumberCheck Check(const QString& text) const;
    QValidator::State Review(QString& text, int& cursor);
    std::pair<double, double> CheckedRange() const;
    double Clamped(double value) const;
    void GrowDecimals(double value);
    QString ToText(double value, bool whole);
    QString ClampedText(const QString& text);
    void Report(NumberCheck check);

    VALUETYPE m_type = VALUETYPE::Integer;
    std::pair<double, double> m_range{-FLT_MAX, FLT_MAX};
    std::pair<long, long> m_wholeRange{0, -1};
    double m_delta = 1;
    int m_decimals = 0;
    int m_textLimit = -1;
    int m_id = 0;
    bool m_verbose = false;
    bool m_allowEmpty = false;
    bool m_notifyOwner = false;
    bool m_refused = false;
};

}  // namespace vexo
