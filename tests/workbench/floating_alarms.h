#pragma once

#include "tests/support/test_support.h"

#include <QApplication>
#include <QDialog>
#include <QDockWidget>

namespace vexo {

/// Floats the running frame's alarm window, as full screen does, so that it is a window of its own, and gives
/// it the keyboard. The run may still give the main window its keyboard back once. Null when that fails.
inline QDialog* GiveTheFloatingAlarmWindowTheKeyboard(const QWidget& frame)
{
    auto* alarms = frame.findChild<QDialog*>("alarm sheet");
    auto* dock = alarms && alarms->isVisible() ? qobject_cast<QDockWidget*>(alarms->parentWidget()) : nullptr;
    if (!dock)
        return nullptr;
    dock->setFloating(true);
    const bool focused = WaitFor([alarms] {
        alarms->activateWindow();
        alarms->setFocus();
        return alarms->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == alarms;
    });
    return focused ? alarms : nullptr;
}

}  // namespace vexo
