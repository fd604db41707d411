#pragma once

#include "core/forms/text_grid.h"
#include "core/model/project.h"
#include "tests/support/test_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <stdexcept>

// Works a window by the names of its widgets, as a user would.
namespace vexo::form {

template <class Widget = QWidget>
Widget& Find(const QWidget& window, const QString& name)
{
    auto* widget = window.findChild<Widget*>(name);
    if (!widget)
        throw std::logic_error("no widget named " + name.toStdString());
    return *widget;
}

inline void Click(const QWidget& window, const QString& button)
{
    Find<QAbstractButton>(window, button).click();
}

inline void Type(const QWidget& window, const QString& edit, const QString& text)
{
    Find<QLineEdit>(window, edit).setText(text);
}

/// A text that is not listed chooses nothing.
inline void Choose(const QWidget& window, const QString& comboBox, const QString& text)
{
    auto& box = Find<QComboBox>(window, comboBox);
    box.setCurrentIndex(box.findText(text));
}

/// The same with the signals that only a user's choice sends. The text must be listed.
inline void Pick(const QWidget& window, const QString& comboBox, const QString& text)
{
    Choose(window, comboBox, text);
    auto& box = Find<QComboBox>(window, comboBox);
    if (box.currentIndex() < 0)
        throw std::logic_error("no entry " + text.toStdString());
    emit box.activated(box.currentIndex());
    emit box.textActivated(text);
}

inline void Enter(const QWidget& window, const QString& numberBox, int value)
{
    Find<QSpinBox>(window, numberBox).setValue(value);
}

/// Types over what a number box shows, key by key, so that the box may refuse a key as it would a user's.
inline void TypeKeys(const QWidget& window, const QString& numberBox, const QString& keys)
{
    auto& box = Find<QSpinBox>(window, numberBox);
    box.selectAll();
    QTest::keyClicks(&box, keys);
}

/// Whether OK closes the dialog.
inline bool PressOk(QDialog& dialog)
{
    dialog.show();
    Click(dialog, "ok");
    return !dialog.isVisible();
}

/// The cells, with a bar between them.
inline QString RowText(const TextGrid& grid, int row)
{
    QStringList cells;
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        cells << grid.model()->index(row, column).data().toString();
    return cells.join('|');
}

inline QStringList Rows(const QWidget& window, const QString& gridName)
{
    const auto& grid = Find<TextGrid>(window, gridName);
    QStringList rows;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        rows << RowText(grid, row);
    return rows;
}

inline void DefineVariables(CProjectObj& project, const QStringList& digital, const QStringList& analog)
{
    const auto make = [](const QStringList& names, bool isDigital) {
        VariableList variables;
        for (const QString& name : names)
            variables.push_back(std::make_unique<CVariableObj>(name, isDigital));
        return variables;
    };
    project.VariableDefine(make(digital, true), make(analog, false));
}

}  // namespace vexo::form
