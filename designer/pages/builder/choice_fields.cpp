#include "designer/pages/builder/fields.h"

#include "core/controls/combo_boxes.h"
#include "core/device/bitmap_file.h"
#include "core/platform/paths.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>

namespace vexo {
namespace {

class CheckField : public BoundField<bool>
{
public:
    CheckField(ElementDraft& draft, Binding<bool> binding, const QString& label)
        : BoundField(draft, std::move(binding))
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
    ListField(ElementDraft& draft, Binding<Value> binding, QComboBox* list)
        : BoundField<Value>(draft, std::move(binding))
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
    VaryingListField(ElementDraft& draft, Binding<int> binding,
                     std::function<Options(const CDiagramEntity&)> optionsOf)
        : ListField(draft, std::move(binding), new QComboBox)
        , m_optionsOf(std::move(optionsOf))
    {
        m_list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }

private:
    void Show(const int& value) override
    {
        m_list->clear();
        for (const Option& option : m_optionsOf(Draft()))
            m_list->addItem(option.label, option.value);
        m_list->setMinimumWidth(m_list->sizeHint().width());
        ListField::Show(value);
    }

    std::function<Options(const CDiagramEntity&)> m_optionsOf;
};

class RadioField : public BoundField<int>
{
public:
    RadioField(ElementDraft& draft, Binding<int> binding, Options options)
        : BoundField(draft, std::move(binding))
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

Field* MakeCheckField(ElementDraft& draft, Binding<bool> binding, const QString& label)
{
    return new CheckField(draft, std::move(binding), label);
}

Field* MakeListField(ElementDraft& draft, Binding<int> binding, const Options& options)
{
    auto* list = new QComboBox;
    for (const Option& option : options)
        list->addItem(option.label, option.value);
    return new ListField<int>(draft, std::move(binding), list);
}

Field* MakeRadioField(ElementDraft& draft, Binding<int> binding, const Options& options)
{
    return new RadioField(draft, std::move(binding), options);
}

Field* MakeTextListField(ElementDraft& draft, Binding<QString> binding, const QStringList& texts)
{
    auto* list = new QComboBox;
    for (const QString& text : texts)
        list->addItem(text, text);
    return new ListField<QString>(draft, std::move(binding), list);
}

Field* MakeVaryingListField(ElementDraft& draft, Binding<int> binding,
                            std::function<Options(const CDiagramEntity&)> optionsOf)
{
    return new VaryingListField(draft, std::move(binding), std::move(optionsOf));
}

Field* MakeFillModeField(ElementDraft& draft, Binding<int> binding, int modes)
{
    auto* list = new CBitmapPickerCombo;
    for (int mode = 0; mode < modes; ++mode) {
        list->AddBitmap(LoadBMPImage(ProgramPath(QString("Bitmap/") + kFillPictureNames.at(mode))));
        list->setItemData(mode, mode);
    }
    return new ListField<int>(draft, std::move(binding), list);
}

}  // namespace vexo
