#pragma once

#include "core/device/history_query.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QSpinBox;
class QTimeEdit;

namespace vexo {

/// The fields that narrow a history search: start, end, step and count. Each counts only while it is ticked.
class HistoryRangePanel : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryRangePanel(QWidget* parent = nullptr);

    /// Without table and name.
    HistoryQuery GetRange() const;

private:
    struct Bound {
        /// All zero when it is not ticked.
        SYSTEMTIME Get() const;

        QCheckBox* inUse;
        QDateEdit* date;
        QTimeEdit* time;
    };

    Bound AddBound(int row, const QString& name, const QString& label);
    QCheckBox* AddOption(int row, int column, QCheckBox* box, std::initializer_list<QWidget*> fields);

    Bound m_start;
    Bound m_end;
    QCheckBox* m_useStep;
    QSpinBox* m_step;
    QComboBox* m_stepUnit;
    QCheckBox* m_useCount;
    QSpinBox* m_count;
};

}  // namespace vexo
