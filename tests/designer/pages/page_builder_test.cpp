#include "designer/pages/element_sheet.h"

#include "core/diagram/element_kinds.h"
#include "core/diagram/flowchart_container.h"
#include "core/model/project.h"
#include "designer/pages/builder/field.h"
#include "tests/support/test_support.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vexo {
namespace {

class PageFields : public testing::Test
{
protected:
    PageFields()
    {
        element->SetRect(10.5, 10.5, 250.25, 140.25);
        element->SetFillMode(99);
        element->SetLogFontType("unheard of");
        before = StoreRecord(*element);
        screen.SetModified(false);
        sheet.SetEntity(element);
        sheet.BuildPage();
        sheet.show();
    }

    template <class Control>
    Control* ControlOf(const QString& field)
    {
        return sheet.findChild<Field*>(field)->findChild<Control*>();
    }

    void Type(const QString& field, const QString& text)
    {
        ControlOf<QLineEdit>(field)->selectAll();
        QTest::keyClicks(ControlOf<QLineEdit>(field), text);
    }

    ScriptedPrompter prompter;
    CFlowchartEntityContainer screen;
    CDiagramEntity* element = screen.Add(CEntityControlFactory::CreateFromGraphID(301));
    QByteArray before;
    CProjectObj project;
    CBlockProperty sheet{project};
};

TEST_F(PageFields, OkWritesOnlyWhatWasChangedAsOneUndoStep)
{
    prompter.dialogs = {[](QDialog& dialog) {
        static_cast<QColorDialog&>(dialog).setCurrentColor(Qt::yellow);
        dialog.accept();
    }};
    ControlOf<QPushButton>("Background")->click();
    Type("Width:", "12");
    EXPECT_EQ(StoreRecord(*element), before);
    sheet.accept();

    EXPECT_EQ(element->GetBackColor(), kYellow);
    EXPECT_EQ(element->GetLogFontWidth(), 12);
    EXPECT_EQ(element->GetLeft(), 10.5);
    EXPECT_EQ(element->GetFillMode(), 99);
    EXPECT_EQ(element->GetLogFontType(), "unheard of");
    EXPECT_TRUE(screen.IsModified());
    screen.Undo();
    EXPECT_EQ(StoreRecord(*screen.GetAt(0)), before);
}

TEST_F(PageFields, ARefusedNumberKeepsTheSheetOpenAndWritesNothing)
{
    Type("Height", "80");
    Type("Width:", "1x");
    sheet.accept();

    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(prompter.Texts(), QStringList{"Please enter an integer between 0 and 1000."});
    EXPECT_TRUE(sheet.findChild<Field*>("Width:")->isAncestorOf(sheet.focusWidget()));
    sheet.reject();
    EXPECT_EQ(StoreRecord(*element), before);
    EXPECT_FALSE(screen.IsModified());
}

}  // namespace
}  // namespace vexo
