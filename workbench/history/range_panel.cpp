#include "workbench/history/range_panel.h"

#include "core/forms/form_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QSpinBox>

namespace vexo {
namespace {

constexpr int kSecondGroupColumn = 4;

QSpinBox* MakeNumber(const QString& name, int value, int maximum)
{
    auto* box = MakeWidget<QSpinBox>(name, {});
    box->setRange(0, maximum);
    box->setValue(value);
    return box;
}

}  // namespace

HistoryRangePanel::HistoryRangePanel(QWidget* parent)
    : QWidget(parent)
    , m_step(MakeNumber("step", 5, 65'535))
    , m_stepUnit(MakeWidget<QComboBox>("step unit", {}))
    , m_count(MakeNumber("count", 10'000, 99'999'999))
{
    setObjectName("range");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setColumnMinimumWidth(kSecondGroupColumn - 1, 12);
    grid->setColumnStretch(kSecondGroupColumn - 1, 1);

    m_stepUnit->addItem(tr("Hour"), 3600);
    m_stepUnit->addItem(tr("Minute"), 60);
    m_stepUnit->addItem(tr("Second"), 1);
    m_stepUnit->setCurrentIndex(m_stepUnit->findData(1));

    m_start = AddBound(0, "start", tr("S&tart Time"));
    m_end = AddBound(1, "end", tr("E&nd Time"));
    m_useStep = AddOption(
        0, kSecondGroupColumn,
        MakeWidget<QCheckBox>("use step", tr("The least time between two rows"), tr("O&ffset time")),
        {m_step, m_stepUnit});
    m_useCount = AddOption(
        1, kSecondGroupColumn,
        MakeWidget<QCheckBox>("use count", tr("Only the last rows of each variable"), tr("&Record count")),
        {m_count});
}

HistoryQuery HistoryRangePanel::GetRange() const
{
    HistoryQuery range;
    range.from = m_start.Get();
    range.to = m_end.Get();
    if (m_useStep->isChecked())
        range.step = m_step->value() * std::chrono::seconds(m_stepUnit->currentData().toInt());
    if (m_useCount->isChecked())
        range.lastRows = m_count->value();
    return range;
}

SYSTEMTIME HistoryRangePanel::Bound::Get() const
{
    return inUse->isChecked() ? SYSTEMTIME::From(date->date(), time->time()) : SYSTEMTIME();
}

HistoryRangePanel::Bound HistoryRangePanel::AddBound(int row, const QString& name, const QString& label)
{
    const QDateTime now = GetLocalDateTime();
    auto* date = MakeWidget<QDateEdit>(name + " date", {}, now.date());
    auto* time = MakeWidget<QTimeEdit>(name + " time", {}, now.time());
    date->setDisplayFormat("yyyy-MM-dd");
    date->setCalendarPopup(true);
    time->setDisplayFormat("HH:mm:ss");

    auto* box = MakeWidget<QCheckBox>("use " + name, tr("This second belongs to the range"), label);
    return {AddOption(row, 0, box, {date, time}), date, time};
}

QCheckBox* HistoryRangePanel::AddOption(int row, int column, QCheckBox* box,
                                        std::initializer_list<QWidget*> fields)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(box, row, column);
    for (QWidget* field : fields) {
        grid->addWidget(field, row, ++column);
        field->setEnabled(false);
        connect(box, &QCheckBox::toggled, field, &QWidget::setEnabled);
    }
    return box;
}

}  // namespace vexo
