#include "tests/designer/pages/field_driver.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace vexo {
namespace {

constexpr int kMostOptionsTried = 4;

QComboBox* FixedListOf(const Field& field)
{
    auto* list = field.findChild<QComboBox*>();
    return list && !list->isEditable() ? list : nullptr;
}

void Activate(QComboBox& list, int index)
{
    list.setCurrentIndex(index);
    emit list.activated(index);
    emit list.textActivated(list.itemText(index));
}

/// From the end of the list, where the options are that enable most.
bool EditList(QComboBox& list, int edit)
{
    const int index = list.count() - 1 - edit;
    if (index < 0 || index == list.currentIndex())
        return false;
    Activate(list, index);
    return true;
}

bool EditLine(const Field& field, QLineEdit& edit)
{
    bool isNumber = false;
    const int number = qRound(edit.text().toDouble(&isNumber));
    if (edit.isReadOnly())
        return false;
    TypeInto(edit, isNumber ? QString::number(number + 1) : "New" + edit.text());
    if (!field.Complaint().isEmpty())
        TypeInto(edit, QString::number(number - 1));
    return true;
}

bool EditInDialog(QPushButton& button, ScriptedPrompter& prompter)
{
    bool isChosen = false;
    prompter.dialogs = {[&](QDialog& dialog) {
        if (auto* colors = qobject_cast<QColorDialog*>(&dialog)) {
            colors->setCurrentColor(QColor::fromRgb(colors->currentColor().rgb() ^ 0x123456));
            isChosen = true;
        } else if (auto* fonts = qobject_cast<QFontDialog*>(&dialog)) {
            QFont font = fonts->currentFont();
            font.setUnderline(!font.underline());
            fonts->setCurrentFont(font);
            isChosen = true;
        }
        dialog.done(isChosen ? QDialog::Accepted : QDialog::Rejected);
    }};
    button.click();
    prompter.dialogs.clear();
    return isChosen;
}

bool ClickIfFree(QAbstractButton& button)
{
    const bool wasChecked = button.isChecked();
    button.click();
    return button.isChecked() != wasChecked;
}

}  // namespace

std::unique_ptr<CBlockProperty> OpenSheet(const CProjectObj& project, CDiagramEntity& element, bool running)
{
    auto sheet = std::make_unique<CBlockProperty>(project);
    sheet->SetRunning(running);
    sheet->SetEntity(&element);
    sheet->BuildPage();
    return sheet;
}

QString TabsOf(const CBlockProperty& sheet)
{
    const auto* tabs = sheet.findChild<QTabWidget*>("pages");
    QStringList captions;
    for (int tab = 0; tab < tabs->count(); ++tab)
        captions.append(tabs->tabText(tab));
    return captions.join(' ');
}

void TypeInto(QLineEdit& edit, const QString& text)
{
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
}

void Pick(QComboBox& list, const QString& text)
{
    ASSERT_GE(list.findText(text), 0) << text;
    Activate(list, list.findText(text));
}

int CountEdits(const Field& field)
{
    if (field.findChild<QTableView*>())
        return 0;  // the lists have tests of their own
    if (const QComboBox* list = FixedListOf(field))
        return std::min(list->count(), kMostOptionsTried);
    return std::max<int>(1, field.findChildren<QRadioButton*>().size());
}

bool IsSwitch(const Field& field)
{
    return FixedListOf(field) || field.findChild<QRadioButton*>() || field.findChild<QCheckBox*>();
}

bool EditField(Field& field, int edit, ScriptedPrompter& prompter)
{
    if (QComboBox* list = FixedListOf(field))
        return EditList(*list, edit);
    if (auto* line = field.findChild<QLineEdit*>())
        return EditLine(field, *line);
    if (QRadioButton* radio = field.findChildren<QRadioButton*>().value(edit))
        return ClickIfFree(*radio);
    if (auto* check = field.findChild<QCheckBox*>())
        return ClickIfFree(*check);
    if (auto* lines = field.findChild<QPlainTextEdit*>()) {
        lines->appendPlainText("one more line");
        return true;
    }
    auto* button = field.findChild<QPushButton*>();
    return button && EditInDialog(*button, prompter);
}

QString ShownBy(const Field& field)
{
    QStringList shown;
    for (const QWidget* control : field.findChildren<QWidget*>()) {
        if (const auto* line = qobject_cast<const QLineEdit*>(control))
            shown << line->text();
        else if (const auto* lines = qobject_cast<const QPlainTextEdit*>(control))
            shown << lines->toPlainText();
        else if (const auto* list = qobject_cast<const QComboBox*>(control); list && !list->isEditable())
            shown << QString::number(list->currentIndex());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            shown << QString::number(button->isChecked())
                  << button->toolTip();  // a swatch's names its colour
        else if (const auto* sample = qobject_cast<const QLabel*>(control))
            shown << sample->font().toString();
    }
    return shown.join('|');
}

}  // namespace vexo
