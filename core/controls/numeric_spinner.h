#pragma once

#include "core/controls/numeric_edit.h"

#include <QPointer>

namespace vexo {

/// Up and down buttons that step a numeric edit within its whole-number range. The arrow keys of the edit do
/// the same. Without a buddy it does nothing.
class CNumSpinCtrl3 : public QWidget
{
    Q_OBJECT

public:
    explicit CNumSpinCtrl3(QWidget* parent = nullptr);

    /// Sets the edit to 0.
    void SetBuddy(CNumEdit2* edit);
    CNumEdit2* GetBuddy() const { return m_buddy; }

    void SetRange(long minimum, long maximum);
    std::pair<long, long> GetRange() const;
    void SetDelta(double delta);
    double GetDelta() const { return m_buddy ? m_buddy->GetDelta() : 0; }
    double GetPos() const { return m_buddy ? m_buddy->GetValue() : 0; }

    /// As `CNumEdit2::SetValue`, where the type of the number chooses the range.
    template <class Number>
    void SetPos(Number position)
    {
        if (m_buddy)
            m_buddy->SetValue(position);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddButton(Qt::ArrowType arrow, const QString& name, long steps);
    void Step(long steps);

    QPointer<CNumEdit2> m_buddy;
};

}  // namespace vexo
