#include "core/forms/fields.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QRadioButton>

namespace vexo {
namespace {

class CheckField : public BoundField<bool>
{
public:
    CheckField(Binding<bool> binding, const QString& label)
        : BoundField(std::move(binding))
        , m_box(new QCheckBox(label))
    {
        AddControl(m_box);
        connect(m_box, &QCheckBox::clicked, this, [this](bool checked) { Take(checked); });
    }

private:
    void Show(const bool& checked) override { m_box->setChecked(checked); }

    QCheckBox* m_box;
};

/// A drop-down list whose entries carry their values as item data.
template <class Value>
class ListField : public BoundField<Value>
{
public:
    ListField(Binding<Value> binding, QComboBox* list)
        : BoundField<Value>(std::move(binding))
        , m_list(list)
    {
        this->AddControl(list);
        QObject::connect(list, &QComboBox::activated, this,
                         [this](int index) { this->Take(m_list->itemData(index).template value<Value>()); });
    }

protected:
    void Show(const Value& value) override { m_list->setCurrentIndex(m_list->findData(value)); }

    QComboBox* m_list;
};

class VaryingListField : public ListField<int>
{
public:
    VaryingListField(Binding<int> binding, std::function<Options()> options)
        : ListField(std::move(binding), new QComboBox)
        , m_options(std::move(options))
    {
        m_list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }

private:
    void Show(const int& value) override
    {
        m_list->clear();
        for (const Option& option : m_options())
            m_list->addItem(option.label, option.value);
        m_list->setMinimumWidth(m_list->sizeHint().width());
        ListField::Show(value);
    }

    std::function<Options()> m_options;
};

class RadioField : public BoundField<int>
{
public:
    RadioField(Binding<int> binding, Options options)
        : BoundField(std::move(binding))
        , m_options(std::move(options))
    {
        const auto isLong = [](const Option& option) { return option.label.size() > kLongestLabelInPairs; };
        const int columns = std::any_of(m_options.begin(), m_options.end(), isLong) ? 1 : 2;
        auto* grid = new QGridLayout;
        for (int i = 0; i < std::ssize(m_options); ++i) {
            auto* button = new QRadioButton(m_options[i].label);
            m_buttons.addButton(button, i);
            grid->addWidget(button, i / columns, i % columns);
        }
        static_cast<QBoxLayout*>(layout())->addLayout(grid);
        connect(&m_buttons, &QButtonGroup::idClicked, this, [this](int i) { Take(m_options.at(i).value); });
    }

private:
    static constexpr qsizetype kLongestLabelInPairs = 14;

    void Show(const int& value) override
    {
        m_buttons.setExclusive(false);  // or the last checked button could not be unchecked
        for (int i = 0; i < std::ssize(m_options); ++i)
            m_buttons.button(i)->setChecked(m_options[i].value == value);
        m_buttons.setExclusive(true);
    }

    Options m_options;
    QButtonGroup m_buttons;
};

}  // namespace

Field* MakeCheckField(Binding<bool> binding, const QString& label)
{
    return new CheckField(std::move(binding), label);
}

Field* MakeListField(Binding<int> binding, const Options& options)
{
    auto* list = new QComboBox;
    for (const Option& option : options)
        list->addItem(option.label, option.value);
    return MakeListField(std::move(binding), list);
}

Field* MakeListField(Binding<int> binding, QComboBox* list)
{
    return new ListField<int>(std::move(binding), list);
}

Field* MakeRadioField(Binding<int> binding, const Options& options)
{
    return new RadioField(std::move(binding), options);
}

Field* MakeTextListField(Binding<QString> binding, const QStringList& texts)
{
    auto* list = new QComboBox;
    for (const QString& text : texts)
        list->addItem(text, text);
    return new ListField<QString>(std::move(binding), list);
}

Field* MakeVaryingListField(Binding<int> binding, std::function<Options()> options)
{
    return new VaryingListField(std::move(binding), std::move(options));
}

}  // namespace vexo
