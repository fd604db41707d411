#pragma once

#include <QWidget>

class QLabel;

namespace vexo::designer {

class CMainFrame;

/// Stands where the views will be, and says how to begin.
class WelcomePage : public QWidget
{
    Q_OBJECT

public:
    explicit WelcomePage(CMainFrame& frame);

private:
    void ShowState(bool hasProject);

    QLabel* m_hint;
    QWidget* m_buttons;
};

}  // namespace vexo::designer
