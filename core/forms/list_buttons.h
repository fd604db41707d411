#pragma once

#include <QWidget>

class QPushButton;

namespace vexo {

/// The column of Add, Edit and Delete buttons beside a list.
class ListButtons : public QWidget
{
    Q_OBJECT

public:
    explicit ListButtons(QWidget* parent = nullptr);

    void EnableAddAndDelete(bool enabled);

signals:
    void AddClicked();
    void EditClicked();
    void DeleteClicked();

private:
    QPushButton* AddButton(const QString& name, const QString& text, const QString& toolTip,
                           void (ListButtons::*signal)());

    QPushButton* m_add;
    QPushButton* m_delete;
};

}  // namespace vexo
