#pragma once

#include "core/forms/form_dialog.h"

namespace vexo {

class RunEngine;

/// Reads and writes the parameter of any function-block element of the project. It changes no element.
class CPropertyExtBlockParamAll : public FormDialog
{
    Q_OBJECT

public:
    explicit CPropertyExtBlockParamAll(RunEngine& engine, QWidget* parent = nullptr);

protected:
    /// Neither Escape nor Enter closes it, which would hide the result of a write that is under way.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vexo
