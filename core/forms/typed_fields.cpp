#include "core/forms/fields.h"

#include "core/platform/numbers.h"
#include "core/platform/text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <cmath>

namespace vexo {
namespace {

/// A field with one line to type into.
template <class Value>
class LineField : public BoundField<Value>
{
public:
    LineField(Binding<Value> binding, const QStringList& suggestions)
        : BoundField<Value>(std::move(binding))
    {
        const auto take = [this](const QString& text) { TakeText(text); };
        if (suggestions.isEmpty()) {
            m_edit = new QLineEdit;
            this->AddControl(m_edit);
        } else {
            auto* list = new QComboBox;
            list->setEditable(true);
            list->setInsertPolicy(QComboBox::NoInsert);
            list->setCompleter(nullptr);  // it would make "1" into "10"
            list->addItems(suggestions);
            m_edit = list->lineEdit();
            this->AddControl(list);
            QObject::connect(list, &QComboBox::textActivated, this, take);
        }
        QObject::connect(m_edit, &QLineEdit::textEdited, this, take);
    }

protected:
    virtual void TakeText(const QString& text) = 0;

    QLineEdit* m_edit;
};

class NumberField : public LineField<double>
{
public:
    NumberField(Binding<double> binding, NumberRule rule, const QStringList& suggestions)
        : LineField(std::move(binding), suggestions)
        , m_rule(std::move(rule))
    {}

    QString Complaint() const override
    {
        if (!m_isRefused)
            return {};
        if (!m_rule.complaint.isEmpty())
            return m_rule.complaint;
        const QString kind = m_rule.isWhole ? "an integer" : "a number";
        if (m_rule.minimum == NumberRule().minimum && m_rule.maximum == NumberRule().maximum)
            return QString("Please enter %1.").arg(kind);
        return QString("Please enter %1 between %2 and %3.")
            .arg(kind, FormatG(m_rule.minimum, 10), FormatG(m_rule.maximum, 10));
    }

private:
    void Show(const double& value) override
    {
        // Most settings are floats, whose 0.1 is not the 0.1 of a double.
        const bool isFloat = std::abs(value) < NumberRule().maximum && static_cast<float>(value) == value;
        if (!m_isRefused)
            m_edit->setText(isFloat && !m_rule.isWhole ? FormatDecimal(static_cast<float>(value))
                                                       : FormatDecimal(value));
    }

    void TakeText(const QString& text) override
    {
        const std::optional<double> value = ParseWholeReal(text);
        m_isRefused = !value || *value < m_rule.minimum || *value > m_rule.maximum ||
                      (m_rule.isWhole && *value != std::trunc(*value));
        if (m_isRefused)
            Withdraw();
        else
            Take(*value);
    }

    NumberRule m_rule;
    bool m_isRefused = false;
};

class TextField : public LineField<QString>
{
public:
    TextField(Binding<QString> binding, const QStringList& suggestions, TextChooser chooser)
        : LineField(std::move(binding), suggestions)
    {
        if (!chooser)
            return;
        auto* button = new QToolButton;
        button->setObjectName("choose");
        button->setText("...");
        button->setToolTip("Choose");
        AddControl(button, 0);
        connect(button, &QToolButton::clicked, this, [this, chooser = std::move(chooser)] {
            if (const std::optional<QString> chosen = chooser(this, m_edit->text())) {
                Take(*chosen);
                Refresh();
            }
        });
    }

private:
    void Show(const QString& text) override
    {
        m_edit->setText(text);
        m_edit->setCursorPosition(0);  // a long text shows its beginning
    }
    void TakeText(const QString& text) override { Take(text); }
};

class LinesField : public BoundField<QString>
{
public:
    explicit LinesField(Binding<QString> binding)
        : BoundField(std::move(binding))
        , m_edit(new QPlainTextEdit)
    {
        m_edit->setTabChangesFocus(true);
        m_edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        m_edit->setMinimumHeight(4 * fontMetrics().lineSpacing());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        AddControl(m_edit);
        connect(m_edit, &QPlainTextEdit::textChanged, this,
                [this] { Take(ToStoredLineEnds(m_edit->toPlainText())); });
    }

private:
    void Show(const QString& text) override
    {
        const QSignalBlocker blocker(m_edit);
        if (m_edit->toPlainText() != ToEditorLineEnds(text))
            m_edit->setPlainText(ToEditorLineEnds(text));
    }

    QPlainTextEdit* m_edit;
};

}  // namespace

Field* MakeNumberField(Binding<double> binding, const NumberRule& rule, const QStringList& suggestions)
{
    return new NumberField(std::move(binding), rule, suggestions);
}

Field* MakeTextField(Binding<QString> binding, const QStringList& suggestions, TextChooser chooser)
{
    return new TextField(std::move(binding), suggestions, std::move(chooser));
}

Field* MakeLinesField(Binding<QString> binding)
{
    return new LinesField(std::move(binding));
}

}  // namespace vexo
