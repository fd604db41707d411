#pragma once

#include "core/forms/form_dialog.h"
#include "core/model/viewer.h"

namespace vexo {

class CProjectObj;

/// Sets the variable, the range and the alarm limits of one panel of a trend page.
class CPlotPropertyDialog : public FormDialog
{
    Q_OBJECT

public:
    CPlotPropertyDialog(const CProjectObj& project, PLOTPARAMS params, QWidget* parent = nullptr);

    /// As they were given, unless the dialog ended with OK.
    const PLOTPARAMS& GetParams() const { return m_params; }

private:
    struct Limit {
        float PLOTPARAMS::*value;
        QLineEdit* field;
    };

    void AddLimit(const QString& label, QLineEdit* field, float PLOTPARAMS::*value);
    bool Commit() override;

    PLOTPARAMS m_params;
    QLineEdit* m_variable;
    std::vector<Limit> m_limits;
};

}  // namespace vexo
