#pragma once

#include "workbench/block_params/param_forms.h"

#include <QGroupBox>

#include <functional>

class QGridLayout;

namespace vexo {

/// Edits the value of one function-block parameter, with the controls that its form describes.
class CPropertyExtBlockParam_Page : public QGroupBox
{
    Q_OBJECT

public:
    CPropertyExtBlockParam_Page(const ParamForm& form, ParamId id, const BLOCKPARAM_DATA& data);

    /// The text to write. Empty when there is none or, after telling the user, when a value is out of range.
    QString GetParamText();
    /// Shows what the controller answered. False when that is no such value.
    bool SetParamText(const QString& reply);

    /// Refuses only what the user typed.
    bool Validate();
    /// Leaves the record alone unless a value was entered or read.
    void Store(BLOCKPARAM_DATA& data) const;

signals:
    void Edited();

protected:
    /// Enter would close the window as if the value had been sent. It does nothing here, and nor does Escape.
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Brings a control up to date with its field and value.
    using Display = std::function<void(const ParamField& field, double value)>;

    Display AddNumber(QGridLayout& grid, size_t index);
    Display AddCheck(QGridLayout& grid, size_t index);
    Display AddList(QGridLayout& grid, size_t index);
    Display AddRadios(QGridLayout& grid, size_t index);
    void AddLabelled(QGridLayout& grid, size_t index, QWidget* control);

    void Choose(size_t index, double value);
    void ShowValues();
    bool CheckRanges();

    const ParamForm& m_form;
    const ParamId m_id;
    ParamValues m_values;
    ParamFields m_fields;
    std::vector<Display> m_displays;
    bool m_isEdited = false;
    bool m_isRead = false;
};

/// Null for a parameter that has no page.
CPropertyExtBlockParam_Page* BlockParam_CreatePage(ParamId id, const BLOCKPARAM_DATA& data);

}  // namespace vexo
