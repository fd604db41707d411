#include "workbench/shell/about_dialog.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

namespace vexo {
namespace {

/// A title bar's icon, its buttons and their spacing, in heights of its text.
constexpr int kTitleBarExtras = 6;

}  // namespace

CAboutDlg::CAboutDlg(const QString& program, const QString& version, QWidget* parent)
    : FormDialog("about", tr("About %1").arg(program), parent, QDialogButtonBox::Ok)
{
    auto* icon = new QLabel;
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(iconSize));
    auto* text = MakeWidget<QLabel>("about text", {}, tr("%1 Version %2").arg(program, version));
    text->setTextFormat(Qt::PlainText);

    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    Body().addLayout(row);
    Body().addStrut(WidthForTitle(*this, windowTitle()));
}

int CAboutDlg::WidthForTitle(const QWidget& dialog, const QString& title)
{
    // Window managers mostly write titles in bold, and not smaller than the text of the window.
    QFont font = dialog.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + kTitleBarExtras * metrics.height();
}

}  // namespace vexo
