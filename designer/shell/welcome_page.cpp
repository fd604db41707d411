#include "designer/shell/welcome_page.h"

#include "core/platform/application.h"
#include "designer/shell/main_frame.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vexo::designer {
namespace {

constexpr int kLogoSize = 72;

QPushButton* MakeButton(const QAction& action, const QString& text)
{
    auto* button = new QPushButton(action.icon(), text);
    button->setObjectName(action.objectName() + " button");
    button->setToolTip(action.toolTip());
    button->setMinimumSize(150, 36);
    QObject::connect(button, &QPushButton::clicked, &action, &QAction::trigger);
    return button;
}

}  // namespace

WelcomePage::WelcomePage(CMainFrame& frame)
    : m_hint(new QLabel)
    , m_buttons(new QWidget)
{
    setObjectName("welcome");
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    auto* logo = new QLabel;
    logo->setPixmap(Icon("application").pixmap(kLogoSize));
    auto* title = new QLabel(QCoreApplication::applicationName());
    QFont large = font();
    large.setPointSizeF(2 * large.pointSizeF());
    title->setFont(large);

    auto* row = new QHBoxLayout(m_buttons);
    row->addWidget(MakeButton(frame.Action("new"), tr("New project")));
    row->addWidget(MakeButton(frame.Action("open"), tr("Open project...")));

    auto* column = new QVBoxLayout(this);
    column->addStretch(2);
    for (QWidget* part : std::initializer_list<QWidget*>{logo, title, m_hint, m_buttons})
        column->addWidget(part, 0, Qt::AlignHCenter);
    column->addStretch(3);

    connect(&frame.Engine(), &RunEngine::ProjectChanged, this,
            [this, &frame] { ShowState(frame.GetProject() != nullptr); });
    ShowState(false);
}

void WelcomePage::ShowState(bool hasProject)
{
    m_hint->setText(hasProject ? tr("Double-click a screen or a device in the project tree to open it.")
                               : tr("Describe a plant, draw its screens and try them out."));
    m_buttons->setVisible(!hasProject);
}

}  // namespace vexo::designer
