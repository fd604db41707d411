#pragma once

#include "core/forms/form_dialog.h"
#include "core/model/project.h"

class QComboBox;

namespace vexo {

/// Edits the start view and the history period. The caller gives the result to the project.
class CProjectProperty : public FormDialog
{
    Q_OBJECT

public:
    /// Starts with the project's own settings.
    explicit CProjectProperty(const CProjectObj& project, QWidget* parent = nullptr);

    void SetProperty(const PROJECTPROPERTY& property);
    const PROJECTPROPERTY& GetProperty() const { return m_property; }

private:
    bool Commit() override;

    PROJECTPROPERTY m_property;
    QComboBox* m_startView;
    QLineEdit* m_saveTime;
    QComboBox* m_saveUnit;
};

}  // namespace vexo
