#include "unpackers/explorer/main_form.h"

#include "core/platform/prompts.h"
#include "core/widgets/window_placement.h"
#include "package/tools/file_manager_entry.h"
#include "unpackers/explorer/about_box.h"
#include "unpackers/explorer/file_list.h"
#include "unpackers/explorer/lang_unit.h"
#include "unpackers/explorer/log_pane.h"
#include "unpackers/explorer/recent_files.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QSplitter>
#include <QStatusBar>

namespace vexo {

void TFrmMain::CreatePanes()
{
    m_parameters = new QComboBox;
    m_parameters->setObjectName("parameters");
    m_parameters->setEditable(true);
    m_parameters->setCompleter(nullptr);
    m_parameters->setInsertPolicy(QComboBox::NoInsert);
    m_parameters->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* parameterRow = new QHBoxLayout;
    parameterRow->setContentsMargins(6, 0, 6, 2);
    parameterRow->addWidget(new QLabel(m_texts[TextId::ExtraParameters]));
    parameterRow->addWidget(m_parameters, 1);

    auto* upperPane = new QWidget;
    auto* upper = new QVBoxLayout(upperPane);
    upper->setContentsMargins({});
    upper->addWidget(m_list, 1);
    upper->addLayout(parameterRow);

    m_splitter = new QSplitter(Qt::Vertical);
    m_splitter->setObjectName("splitter");
    m_splitter->addWidget(upperPane);
    m_splitter->addWidget(m_log);
    m_splitter->setCollapsible(0, false);
    setCentralWidget(m_splitter);

    m_list->addActions(m_actions.ContextMenu());
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(m_recentFiles->menuAction());  // for F11
}

void TFrmMain::CreateStatusBar()
{
    const auto addPanel = [this](const char* name, int stretch) {
        auto* label = new QLabel;
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        statusBar()->addWidget(label, stretch);
        return label;
    };
    m_state = addPanel("state", 2);
    m_selectedCount = addPanel("selectedCount", 3);
    m_toolVersion = addPanel("toolVersion", 5);
}

void TFrmMain::ConnectActions()
{
    connect(m_actions.open, &QAction::triggered, this, &TFrmMain::ChoosePackage);
    connect(m_actions.close, &QAction::triggered, this, &TFrmMain::ClosePackage);
    connect(m_actions.extract, &QAction::triggered, this, &TFrmMain::Extract);
    connect(m_actions.selectAll, &QAction::triggered, this, [this] {
        m_list->selectAll();
        m_list->setFocus();
    });
    connect(m_actions.invert, &QAction::triggered, m_list, &FileList::InvertSelection);
    connect(m_actions.onTop, &QAction::toggled, this, &TFrmMain::SetOnTop);
    connect(m_actions.fileManager, &QAction::triggered, this, [this](bool checked) {
        m_actions.fileManager->setChecked(SetOpensPackages(kExplorerTitle, checked));
    });
    connect(m_actions.log, &QAction::triggered, m_log, &QWidget::setVisible);
    connect(m_actions.help, &QAction::triggered, this, &TFrmMain::ShowHelp);
    connect(m_actions.about, &QAction::triggered, this, [this] {
        TAbout box(m_texts, this);
        RunDialog(box);
    });
    connect(m_actions.exit, &QAction::triggered, this, &QWidget::close);

    connect(m_recentFiles, &TRecentFile::ItemClicked, this, &TFrmMain::OpenPackage);
    connect(m_list, &FileList::itemSelectionChanged, this, &TFrmMain::UpdateCommands);
    connect(&m_client, &UnpackClient::Logged, m_log, &LogPane::Record);
}

void TFrmMain::ApplySettings()
{
    m_actions.onTop->setChecked(m_settings.onTop);
    m_actions.fileManager->setChecked(OpensPackages(kExplorerTitle));
    m_actions.log->setChecked(m_settings.logVisible);
    m_log->setVisible(m_settings.logVisible);
    for (int column = 0; column < FileList::ColumnCount; ++column)
        m_list->setColumnWidth(column, m_settings.columnWidths.at(column));
    ShowParameterHistory();

    // The splitter shares its height in proportion, once both sizes lie above the panes' minimum.
    constexpr int kScale = 100;
    const int percent = m_settings.listPercent;
    const int logPercent = percent == ExplorerSettings::kLogCollapsed ? 0 : 100 - percent;
    m_splitter->setSizes({percent * kScale, logPercent * kScale});
    PlaceWindow();
}

void TFrmMain::PlaceWindow()
{
    setMinimumSize(ExplorerSettings::kMinimumSize);
    PlaceFirstWindow(*this, m_settings.size, m_settings.position);
    if (m_settings.maximized)
        setWindowState(Qt::WindowMaximized);
}

void TFrmMain::SaveSettings()
{
    m_settings.onTop = m_actions.onTop->isChecked();
    m_settings.logVisible = m_actions.log->isChecked();
    m_settings.maximized = isMaximized();
    if (!m_settings.maximized) {
        m_settings.position = pos();
        m_settings.size = size();
    }
    const QList<int> heights = m_splitter->sizes();
    if (const int total = heights[0] + heights[1]; m_settings.logVisible && total > 0)
        m_settings.listPercent =
            std::min(qRound(100.0 * heights[0] / total), ExplorerSettings::kLogCollapsed);
    for (int column = 0; column < FileList::ColumnCount; ++column)
        m_settings.columnWidths.at(column) = m_list->columnWidth(column);
    m_settings.Save();
}

void TFrmMain::SetOnTop(bool onTop)
{
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);  // This hides the window.
    if (wasVisible)
        show();
}

}  // namespace vexo
