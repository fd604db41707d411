#include "workbench/block_params/value_page.h"

#include "core/controls/combo_boxes.h"
#include "core/controls/enter_key.h"
#include "core/controls/numeric_edit.h"
#include "core/forms/form_dialog.h"
#include "core/platform/numbers.h"
#include "core/platform/prompts.h"
#include "workbench/block_params/block_names.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include <cmath>

namespace vexo {
namespace {

using Control = ParamField::Control;

constexpr int kColumns = 3;
constexpr int kRowsOfChecks = 3;

QString NameOf(const ParamField& field)
{
    return field.label.toLower();
}

}  // namespace

CPropertyExtBlockParam_Page::CPropertyExtBlockParam_Page(const ParamForm& form, ParamId id,
                                                         const BLOCKPARAM_DATA& data)
    : m_form(form)
    , m_id(id)
    , m_values(form.load(id, data))
    , m_fields(form.describe(id, m_values))
{
    setObjectName("value page");
    const QString name = GetBlockParamName(id.type, id.parameter);
    setTitle(name.isEmpty() ? form.title : name);

    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignTop);
    for (size_t index = 0; index < m_fields.size(); ++index) {
        switch (m_fields[index].control) {
        case Control::Integer:
        case Control::Real:
            m_displays.push_back(AddNumber(*grid, index));
            break;
        case Control::Check:
            m_displays.push_back(AddCheck(*grid, index));
            break;
        case Control::List:
            m_displays.push_back(AddList(*grid, index));
            break;
        case Control::Radios:
            m_displays.push_back(AddRadios(*grid, index));
            break;
        }
    }
    ShowValues();
}

void CPropertyExtBlockParam_Page::AddLabelled(QGridLayout& grid, size_t index, QWidget* control)
{
    auto* label = new QLabel(m_fields[index].label);
    label->setBuddy(control);
    grid.addWidget(label, static_cast<int>(index), 0);
    grid.addWidget(control, static_cast<int>(index), 1);
    grid.setColumnStretch(1, 1);
}

CPropertyExtBlockParam_Page::Display CPropertyExtBlockParam_Page::AddNumber(QGridLayout& grid, size_t index)
{
    // A plain edit: one that clamps would send the controller a value that nobody typed.
    auto* edit = MakeWidget<CEditQv>(NameOf(m_fields[index]), {});
    auto* range = MakeWidget<QLabel>(NameOf(m_fields[index]) + " range", tr("The values that are allowed"));
    AddLabelled(grid, index, edit);
    grid.addWidget(range, static_cast<int>(index), 2);
    connect(edit, &QLineEdit::textChanged, this, [this, index](const QString& text) {
        m_values[index] = ParseWholeReal(text).value_or(NAN);
        m_isEdited = true;
        emit Edited();
    });
    return [edit, range](const ParamField& field, double value) {
        const QSignalBlocker silent(edit);
        if (!std::isnan(value))
            edit->setText(field.control == Control::Real ? FormatG(value) : FormatDecimal(value));
        edit->setEnabled(field.isEnabled);
        range->setText(FormatDecimal(field.minimum) + "--" + FormatDecimal(field.maximum));
    };
}

CPropertyExtBlockParam_Page::Display CPropertyExtBlockParam_Page::AddCheck(QGridLayout& grid, size_t index)
{
    auto* check = MakeWidget<QCheckBox>(NameOf(m_fields[index]), {}, m_fields[index].label);
    const int position = static_cast<int>(index);
    if (m_fields.front().control == Control::Check)
        grid.addWidget(check, position % kRowsOfChecks, position / kRowsOfChecks);
    else
        grid.addWidget(check, position, 1);
    connect(check, &QCheckBox::clicked, this,
            [this, index](bool checked) { Choose(index, checked ? 1 : 0); });
    return [check](const ParamField&, double value) { check->setChecked(value != 0); };
}

CPropertyExtBlockParam_Page::Display CPropertyExtBlockParam_Page::AddList(QGridLayout& grid, size_t index)
{
    auto* list = MakeWidget<CComboBoxQv>(NameOf(m_fields[index]), {});
    for (const auto& [text, value] : m_fields[index].choices)
        list->addItem(text, value);
    AddLabelled(grid, index, list);
    connect(list, &QComboBox::activated, this,
            [this, index, list] { Choose(index, list->currentData().toInt()); });
    return [list](const ParamField& field, double value) {
        list->setCurrentIndex(list->findData(Truncate(value)));
        list->setEnabled(field.isEnabled);
    };
}

CPropertyExtBlockParam_Page::Display CPropertyExtBlockParam_Page::AddRadios(QGridLayout& grid, size_t index)
{
    auto* group = new QButtonGroup(this);
    for (const auto& [text, value] : m_fields[index].choices) {
        auto* radio = MakeWidget<QRadioButton>(QString("choice %1").arg(value), {}, text);
        group->addButton(radio, value);
        grid.addWidget(radio, grid.count(), 0, 1, kColumns);
    }
    connect(group, &QButtonGroup::idClicked, this, [this, index](int value) { Choose(index, value); });
    return [group](const ParamField&, double value) {
        if (QAbstractButton* radio = group->button(Truncate(value)))
            radio->setChecked(true);
    };
}

void CPropertyExtBlockParam_Page::Choose(size_t index, double value)
{
    m_values[index] = value;
    m_isEdited = true;
    ShowValues();
    emit Edited();
}

void CPropertyExtBlockParam_Page::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape && !IsEnterKey(*event))
        QGroupBox::keyPressEvent(event);
}

void CPropertyExtBlockParam_Page::ShowValues()
{
    m_fields = m_form.describe(m_id, m_values);
    for (size_t index = 0; index < m_fields.size(); ++index) {
        const ParamField& field = m_fields[index];
        if (field.snapsIntoRange && !field.Accepts(m_values[index]))
            m_values[index] = field.minimum;
        m_displays[index](field, m_values[index]);
    }
}

bool CPropertyExtBlockParam_Page::CheckRanges()
{
    for (size_t index = 0; index < m_fields.size(); ++index) {
        if (m_fields[index].Accepts(m_values[index]))
            continue;
        ShowError(DescribeRanges(m_fields), "ERROR");
        if (auto* control = findChild<QWidget*>(NameOf(m_fields[index])))
            control->setFocus();
        return false;
    }
    return true;
}

QString CPropertyExtBlockParam_Page::GetParamText()
{
    return CheckRanges() ? m_form.format(m_id, m_values) : QString();
}

bool CPropertyExtBlockParam_Page::SetParamText(const QString& reply)
{
    const bool mayBeEmpty = m_form.kind == BlockParamKind::WeekDay;
    if ((reply.isEmpty() && !mayBeEmpty) || !m_form.parse(m_id, reply, m_values))
        return false;
    m_isRead = true;
    m_isEdited = std::ranges::any_of(m_values, [](double value) { return std::isnan(value); });
    ShowValues();
    return true;
}

bool CPropertyExtBlockParam_Page::Validate()
{
    return !m_isEdited || CheckRanges();
}

void CPropertyExtBlockParam_Page::Store(BLOCKPARAM_DATA& data) const
{
    if (m_isEdited || m_isRead)
        m_form.store(m_values, data);
}

CPropertyExtBlockParam_Page* BlockParam_CreatePage(ParamId id, const BLOCKPARAM_DATA& data)
{
    const ParamForm* form = FindParamForm(id);
    return form ? new CPropertyExtBlockParam_Page(*form, id, data) : nullptr;
}

}  // namespace vexo
