#pragma once

#include <QWidget>

class QTreeWidget;

namespace vexo {

/// The names in the variable table, which the designer writes before it starts the editor.
struct VariableNames {
    /// Empty when the file is missing or damaged: a script can be edited without it.
    static VariableNames Read();

    QStringList digital;
    QStringList analog;
};

/// Lists the project's variables, with a filter, for inserting their names into the script.
class VariablePanel : public QWidget
{
    Q_OBJECT

public:
    explicit VariablePanel(const VariableNames& names, QWidget* parent = nullptr);

signals:
    void NameChosen(const QString& name);

private:
    void AddRows(const QStringList& names, const QString& kind);
    void Filter(const QString& text);
    void ChooseCurrent();

    QTreeWidget* m_list;
};

}  // namespace vexo
