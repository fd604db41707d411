#pragma once

#include "script/host.h"

#include <QPointer>

#include <functional>

class QMessageBox;

namespace vexo {

/// The window of a script's `MsgBox`. It holds up that script only: it is not modal, so that a script which
/// shows one message after another cannot keep the operator from the plant or from Stop.
class ScriptMessageBox
{
public:
    ScriptMessageBox() = default;
    ~ScriptMessageBox();
    Q_DISABLE_COPY_MOVE(ScriptMessageBox)

    void Show(const script::Message& message, std::function<void(script::MessageAnswer)> answered);
    /// Takes the window away without an answer.
    void Dismiss();

private:
    QPointer<QMessageBox> m_box;
};

}  // namespace vexo
