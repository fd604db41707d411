#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace vexo {

/// How a field reads its setting and hands on what the user makes of it. `set` and `withdraw` learn which
/// field calls, so that what a field hands on later replaces what it handed on before.
template <class Value>
struct Binding {
    std::function<Value()> get;
    std::function<void(const void* field, const Value& value)> set;
    /// Takes back what the field handed on, for a text that cannot be taken. It may be missing.
    std::function<void(const void* field)> withdraw;
};

/// One setting in a form: an editor that shows its value, and hands on what the user makes of it.
class Field : public QWidget
{
    Q_OBJECT

public:
    Field();

    /// Shows the value that the setting has now.
    virtual void Refresh() = 0;
    /// Why what was typed cannot be taken, or empty.
    virtual QString Complaint() const { return {}; }

protected:
    /// A button that does not take Enter from the dialog's OK. The layout that it joins owns it.
    QPushButton* MakeButton(const QString& text, std::function<void()> onClick);
    /// Appends a control to the field's row. The first one gets the field's focus.
    void AddControl(QWidget* control, int stretch = 1);
};

/// A field for one value. A subclass shows it, and calls `Take` when the user, and only the user, changes it.
template <class Value>
class BoundField : public Field
{
public:
    explicit BoundField(Binding<Value> binding)
        : m_binding(std::move(binding))
    {}

    void Refresh() override { Show(Get()); }

protected:
    virtual void Show(const Value& value) = 0;

    Value Get() const { return m_binding.get(); }
    void Take(const Value& value) { m_binding.set(this, value); }
    void Withdraw()
    {
        if (m_binding.withdraw)
            m_binding.withdraw(this);
    }

private:
    Binding<Value> m_binding;
};

}  // namespace vexo
