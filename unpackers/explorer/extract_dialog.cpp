#include "unpackers/explorer/extract_dialog.h"

#include "core/platform/prompts.h"
#include "unpackers/explorer/lang_unit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>

namespace vexo {

namespace {

bool IsValidFolder(const QString& path)
{
    constexpr int kMaxLength = 260;
    const auto isForbidden = [](QChar character) { return QStringView(u"\"*<>?|").contains(character); };
    return !path.isEmpty() && path.size() <= kMaxLength && std::ranges::none_of(path, isForbidden);
}

}  // namespace

TFrmExtract::TFrmExtract(const StringTable& texts, const QString& folder, const QStringList& history,
                         bool openTarget, QWidget* parent)
    : QDialog(parent)
    , m_texts(texts)
    , m_folder(new QComboBox)
    , m_folders(new QFileSystemModel(this))
    , m_tree(new QTreeView)
    , m_openTarget(new QCheckBox(texts[TextId::OpenTarget]))
{
    setObjectName("extractDialog");
    setWindowTitle(texts[TextId::Extract]);
    SetFormFont(*this, texts);
    m_openTarget->setObjectName("openTarget");
    m_openTarget->setChecked(openTarget);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(texts[TextId::TargetFolder]));
    layout->addLayout(CreateFolderRow());
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_openTarget);
    layout->addWidget(CreateButtons());
    resize(420, 400);

    m_folder->addItems(history);
    m_folder->setEditText(folder);
    SetUpTree();
    ShowFolderInTree();
}

QString TFrmExtract::Folder() const
{
    return m_folder->currentText().trimmed();
}

bool TFrmExtract::OpensTarget() const
{
    return m_openTarget->isChecked();
}

void TFrmExtract::accept()
{
    if (IsValidFolder(Folder()))
        return QDialog::accept();
    ShowError(m_texts[TextId::InvalidPath], m_texts[TextId::Error]);
    m_folder->setFocus();
}

void TFrmExtract::SetUpTree()
{
    static QFileIconProvider icons;
    m_folders->setIconProvider(&icons);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folders->setRootPath(QDir::rootPath());
    m_tree->setObjectName("folderTree");
    m_tree->setModel(m_folders);
    m_tree->setHeaderHidden(true);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        m_tree->hideColumn(column);

    // The folders above the current one are read in the background and push it out of sight.
    connect(
        m_folders, &QFileSystemModel::layoutChanged, this,
        [this] {
            if (!m_tree->hasFocus())
                m_tree->scrollTo(m_tree->currentIndex(), QAbstractItemView::PositionAtCenter);
        },
        Qt::QueuedConnection);
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                if (!selected.isEmpty())
                    m_folder->setEditText(m_folders->filePath(selected.first().topLeft()));
            });
}

QLayout* TFrmExtract::CreateFolderRow()
{
    m_folder->setObjectName("folder");
    m_folder->setEditable(true);
    m_folder->setCompleter(nullptr);
    m_folder->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* show = new QPushButton(m_texts[TextId::ShowFolder]);
    show->setObjectName("showFolder");
    show->setAutoDefault(false);
    connect(show, &QPushButton::clicked, this, &TFrmExtract::ShowFolderInTree);

    auto* row = new QHBoxLayout;
    row->addWidget(m_folder, 1);
    row->addWidget(show);
    return row;
}

QWidget* TFrmExtract::CreateButtons()
{
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(m_texts[TextId::Ok], QDialogButtonBox::AcceptRole)->setObjectName("ok");
    buttons->addButton(m_texts[TextId::Cancel], QDialogButtonBox::RejectRole)->setObjectName("cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &TFrmExtract::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TFrmExtract::reject);
    return buttons;
}

void TFrmExtract::ShowFolderInTree()
{
    const QString typed = Folder();
    if (!QDir::isAbsolutePath(typed))
        return;
    QString path = QDir::cleanPath(typed);
    while (path != QDir::rootPath() && !QFileInfo(path).isDir())
        path = QFileInfo(path).path();
    m_tree->setCurrentIndex(m_folders->index(path));
    m_tree->scrollTo(m_tree->currentIndex());
    m_folder->setEditText(typed);
}

}  // namespace vexo
