#include "unpackers/explorer/about_box.h"

#include "unpackers/explorer/lang_unit.h"

#include <QGridLayout>
#include <QLabel>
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

}  // namespace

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
    auto* rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | static_cast<int>(QFrame::Sunken));
    auto* ok = new QPushButton(texts[TextId::Ok]);
    ok->setObjectName("ok");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setSpacing(12);
    grid->addWidget(icon, 0, 0, Qt::AlignTop);
    grid->addWidget(PlainLabel(lines.join('\n')), 0, 1, 1, 2);
    grid->addWidget(rule, 1, 0, 1, 3);
    grid->addWidget(PlainLabel(texts[TextId::TranslatorLabel] + texts[TextId::Translator]), 2, 0, 1, 2);
    grid->addWidget(ok, 2, 2, Qt::AlignRight);
}

}  // namespace vexo
