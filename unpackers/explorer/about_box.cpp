#include "unpackers/explorer/about_box.h"

#include "unpackers/explorer/lang_unit.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPushButton>

namespace vexo {

namespace {

constexpr char kVersion[] = "1.6.9";

QLabel* PlainLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void SetTextColor(QLabel& label, Qt::GlobalColor color)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}

void SetUnderlined(QLabel& label, bool isUnderlined)
{
    QFont font = label.font();
    font.setUnderline(isUnderlined);
    label.setFont(font);
}

}  // namespace

LinkLabel::LinkLabel(const QString& address, Kind kind)
    : QLabel(address)
    , m_kind(kind)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setToolTip(Target().toString());
    SetHot(false);
}

QUrl LinkLabel::Target() const
{
    return QUrl(m_kind == Kind::Mail ? "mailto:" + text() : text());
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    SetHot(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    SetHot(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        QDesktopServices::openUrl(Target());
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::SetHot(bool isHot)
{
    SetTextColor(*this, isHot ? Qt::red : Qt::blue);
    SetUnderlined(*this, isHot);
}

TAbout::TAbout(const StringTable& texts, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("aboutBox");
    setWindowTitle(texts[TextId::AboutCaption] + ' ' + kExplorerTitle);
    SetFormFont(*this, texts);

    auto* icon = new QLabel;
    icon->setPixmap(windowIcon().pixmap(32));
    const QStringList lines = {
        "vexoPlant", QString(kExplorerTitle) + ' ' + texts[TextId::VersionLabel] + kVersion,
        texts[TextId::AuthorLabel] + texts[TextId::AboutAuthor], texts[TextId::AboutPurpose]};
    auto* web = new LinkLabel(kWebAddress, LinkLabel::Kind::Web);
    web->setObjectName("webAddress");
    auto* mail = new LinkLabel(kMailAddress, LinkLabel::Kind::Mail);
    mail->setObjectName("mailAddress");
    auto* rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | static_cast<int>(QFrame::Sunken));
    QLabel* translator = PlainLabel(texts[TextId::TranslatorLabel] + texts[TextId::Translator]);
    translator->setObjectName("translator");
    SetTextColor(*translator, Qt::darkGreen);
    SetUnderlined(*translator, true);
    auto* ok = new QPushButton(texts[TextId::Ok]);
    ok->setObjectName("ok");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setSpacing(12);
    grid->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(PlainLabel(lines.join('\n')), 0, 1, 1, 2);
    grid->addWidget(web, 1, 1, 1, 2);
    grid->addWidget(mail, 2, 1, 1, 2);
    grid->setVerticalSpacing(4);
    grid->addWidget(rule, 3, 0, 1, 3);
    grid->addWidget(translator, 4, 0, 1, 2);
    grid->addWidget(ok, 4, 2, Qt::AlignRight);
}

}  // namespace vexo
