#pragma once

#include "designer/pages/builder/element_draft.h"

#include <QWidget>

class QPushButton;

namespace vexo {

/// How a field reads and writes its setting.
template <class Value>
struct Binding {
    std::function<Value(const CDiagramEntity&)> get;
    std::function<void(CDiagramEntity&, const Value&)> set;
};

/// One setting on a page: an editor that shows the draft's value, and records what the user makes of it.
class Field : public QWidget
{
    Q_OBJECT

public:
    explicit Field(ElementDraft& draft);

    /// Shows the value that the draft has now.
    virtual void Refresh() = 0;
    /// Why what was typed cannot be taken, or empty.
    virtual QString Complaint() const { return {}; }

protected:
    const CDiagramEntity& Draft() const { return m_draft.Current(); }
    void Record(ElementDraft::Change change) { m_draft.Set(this, std::move(change)); }
    /// For a field with several controls: adds to its earlier changes, and shows the result in it too.
    void RecordStep(ElementDraft::Change change) { m_draft.Set(nullptr, std::move(change)); }
    const CProjectObj& Project() const { return m_draft.Context().project; }
    /// A button that does not take Enter from the sheet's OK. The layout that it joins owns it.
    QPushButton* MakeButton(const QString& text, std::function<void()> onClick);
    /// Appends a control to the field's row. The first one gets the field's focus.
    void AddControl(QWidget* control, int stretch = 1);

private:
    ElementDraft& m_draft;
};

/// A field for one value. A subclass shows it, and calls `Take` when the user, and only the user, changes it.
template <class Value>
class BoundField : public Field
{
public:
    BoundField(ElementDraft& draft, Binding<Value> binding)
        : Field(draft)
        , m_binding(std::move(binding))
    {}

    void Refresh() override { Show(Get()); }

protected:
    virtual void Show(const Value& value) = 0;

    Value Get() const { return m_binding.get(Draft()); }
    void Take(const Value& value)
    {
        Record([set = m_binding.set, value](CDiagramEntity& element) { set(element, value); });
    }

private:
    Binding<Value> m_binding;
};

}  // namespace vexo
