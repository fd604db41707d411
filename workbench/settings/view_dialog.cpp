#include "workbench/settings/view_dialog.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

namespace vexo {
namespace {

constexpr int kLongestSide = 32'767;
constexpr QSize kWindowTrim(25, 80);

struct KindChoice {
    const char* name;
    const char* label;
    int storedKind;
};

constexpr KindChoice kKindChoices[] = {
    {"graph", QT_TRANSLATE_NOOP("vexo::CViewDialog", "&Graph"), 0},
    {"curve", QT_TRANSLATE_NOOP("vexo::CViewDialog", "C&urver"), 2},
    {"database", QT_TRANSLATE_NOOP("vexo::CViewDialog", "&Database"), 3},
    {"report", QT_TRANSLATE_NOOP("vexo::CViewDialog", "&Report"), 4},
};

}  // namespace

CViewDialog::CViewDialog(QWidget* parent)
    : FormDialog("view settings", tr("view"), parent)
    , m_caption(MakeWidget<QLineEdit>("caption", tr("The name of the window")))
    , m_width(MakeWidget<QLineEdit>("width", tr("In pixels")))
    , m_height(MakeWidget<QLineEdit>("height", tr("In pixels")))
    , m_kinds(new QButtonGroup(this))
{
    auto* kinds = new QWidget;
    auto* kindRow = new QHBoxLayout(kinds);
    kindRow->setContentsMargins({});
    for (const KindChoice& choice : kKindChoices) {
        auto* button = MakeWidget<QRadioButton>(choice.name, {}, tr(choice.label));
        m_kinds->addButton(button, choice.storedKind);
        kindRow->addWidget(button);
    }
    Rows()
        .AddRow(tr("Ca&ption:"), m_caption)
        .AddRow(tr("&Width:"), m_width)
        .AddRow(tr("&Height:"), m_height)
        .AddRow(tr("Type:"), kinds);

    SetViewSize({0, 0});
    SetKind(ViewerKind::Screen);
    connect(m_kinds, &QButtonGroup::idClicked, this,
            [this](int id) { m_kind = static_cast<ViewerKind>(id); });
}

void CViewDialog::SetCaption(const QString& caption)
{
    m_caption->setText(caption);
}

QString CViewDialog::GetCaption() const
{
    return m_caption->text();
}

void CViewDialog::SetViewSize(QSize size)
{
    const QSize room = QGuiApplication::primaryScreen()->size() - kWindowTrim;
    m_width->setText(QString::number(size.width() > 0 ? size.width() : room.width()));
    m_height->setText(QString::number(size.height() > 0 ? size.height() : room.height()));
}

QSize CViewDialog::GetViewSize() const
{
    return {m_width->text().toInt(), m_height->text().toInt()};
}

void CViewDialog::SetKind(ViewerKind kind)
{
    m_kind = kind;
    if (QAbstractButton* button = m_kinds->button(static_cast<int>(kind)))
        button->setChecked(true);
}

ViewerKind CViewDialog::GetKind() const
{
    return m_kind;
}

void CViewDialog::SetEditMode(bool editing)
{
    for (QAbstractButton* button : m_kinds->buttons())
        button->setEnabled(!editing);
}

bool CViewDialog::Commit()
{
    return ReadInteger(m_width, 1, kLongestSide) && ReadInteger(m_height, 1, kLongestSide);
}

}  // namespace vexo
