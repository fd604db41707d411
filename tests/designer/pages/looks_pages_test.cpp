#include "designer/pages/element_sheet.h"

#include "core/device/device.h"
#include "core/diagram/element_kinds.h"
#include "core/diagram/property_page.h"
#include "core/dialogelements/level_rod.h"
#include "core/dialogelements/pipe_shapes.h"
#include "core/dialogelements/trapezoids.h"
#include "core/elements/equipment/breaker.h"
#include "core/elements/equipment/transformer.h"
#include "core/elements/gauges/progress.h"
#include "core/elements/gauges/single_bar.h"
#include "core/elements/gauges/vessels.h"
#include "core/elements/pipes/pipes.h"
#include "core/elements/shapes/lamps.h"
#include "core/elements/switches/picture_switches.h"
#include "core/model/project.h"
#include "designer/pages/builder/field.h"
#include "tests/support/test_image.h"
#include "tests/support/test_support.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace vexo {
namespace {

class LooksPages : public testing::Test
{
protected:
    void Open(int graphId)
    {
        sheet.reset();
        element = CEntityControlFactory::CreateFromGraphID(graphId);
        Reopen();
    }

    void Reopen()
    {
        sheet.emplace(project);
        sheet->SetEntity(element.get());
        sheet->BuildPage();
    }

    Field& FieldOf(const QString& name)
    {
        auto* field = sheet->findChild<Field*>(name);
        if (!field)
            throw std::logic_error("no field named " + name.toStdString());
        return *field;
    }

    QComboBox& ListOf(const QString& field) { return *FieldOf(field).findChild<QComboBox*>(); }

    void Select(const QString& field, int index)
    {
        ASSERT_GE(index, 0);
        ListOf(field).setCurrentIndex(index);
        emit ListOf(field).activated(index);
    }

    /// Clicks the radio button, or takes the list entry, of that text.
    void Choose(const QString& field, const QString& text)
    {
        for (auto* button : FieldOf(field).findChildren<QAbstractButton*>()) {
            if (button->text() == text)
                return button->click();
        }
        Select(field, ListOf(field).findText(text));
    }

    void Click(const QString& field) { FieldOf(field).findChild<QAbstractButton*>()->click(); }

    void Type(const QString& field, const QString& text)
    {
        auto* edit = FieldOf(field).findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    template <class Kind>
    Kind& As()
    {
        return dynamic_cast<Kind&>(*element);
    }

    /// Reads a setting of the element that is open when it is called.
    template <class Value, class Kind>
    std::function<Value()> Reader(auto(Kind::*get)() const)
    {
        return [this, get] { return static_cast<Value>((As<Kind>().*get)()); };
    }

    ScriptedPrompter prompter;
    CProjectObj project;
    std::unique_ptr<CDiagramEntity> element;
    std::optional<CBlockProperty> sheet;
};

TEST_F(LooksPages, DirectionsStoreTheCodesOfTheirKind)
{
    const auto fillDirection = Reader<int>(&CDiagramEntity::GetFillDirect);
    const struct {
        int graphId;
        const char* field;
        const char* choice;
        std::function<int()> stored;
        int code;
    } cases[] = {
        {1021, "Fill direct", "Horizontal", fillDirection, 2},
        {1030, "Fill direct", "Horizontal", Reader<int>(&CDrawTank::GetDirect), 0},
        {1023, "Direct", "Left", Reader<int>(&PipeFitting::GetDirect), 1},
        {506, "Direct", "Left", Reader<int>(&CDiagramElbow::GetDirect), 1},
        {513, "Direct", "Vertical", fillDirection, 1},
        {516, "Fill direct", "Vertical", fillDirection, 1},
        {516, "Direct", "Down", Reader<int>(&CDiagramRod::GetDirect), 3},
        {514, "Direct", "Down-Right", Reader<int>(&OutlinedShape::GetDirect), 6},
        {1011, "Direct", "Left/Right", Reader<int>(&CDrawBreaker::GetDirect), 1},
        {1042, "Direct", "Left", Reader<int>(&CDrawProgress::GetDirect), 1},
        {1026, "Scale position", "Right,From Top To Bottom", Reader<int>(&CDrawSingleBar::GetDirect), 1},
    };
    for (const auto& c : cases) {
        Open(c.graphId);
        Choose(c.field, c.choice);
        sheet->accept();
        EXPECT_EQ(c.stored(), c.code) << c.graphId << ' ' << c.choice;
    }
}

TEST_F(LooksPages, SwatchesSetTheColorThatTheKindDrawsThatPartIn)
{
    constexpr Color kChosen = Rgb(1, 2, 3);
    const struct {
        int graphId;
        const char* field;
        std::function<Color()> stored;
    } cases[] = {
        {1042, "Foreground", Reader<Color>(&CDiagramEntity::GetFillColor)},
        {1042, "Text color", Reader<Color>(&CDiagramEntity::GetForeColor)},
        {516, "Background", Reader<Color>(&CDiagramEntity::GetLineColor)},
        {1026, "Text", Reader<Color>(&CDiagramEntity::GetFillColor)},
        {1015, "1.OFF", Reader<Color>(&CDrawTransfer::GetUpperOffColor)},
        {1015, "2.ON", Reader<Color>(&CDrawTransfer::GetLowerOnColor)},
    };
    for (const auto& c : cases) {
        Open(c.graphId);
        FieldOf(c.field).setEnabled(true);
        prompter.dialogs = {[&](QDialog& dialog) {
            static_cast<QColorDialog&>(dialog).setCurrentColor(kChosen.ToQColor());
            dialog.accept();
        }};
        Click(c.field);
        sheet->accept();
        EXPECT_EQ(c.stored(), kChosen) << c.graphId << ' ' << c.field;
    }
}

TEST_F(LooksPages, ChartLimitsAreSeparatedOnlyWhenTheyEndUpEqual)
{
    const struct {
        const char* upper;
        const char* lower;
        float low;
        float high;
    } cases[] = {
        {"50", "50", 50, 51},
        {"0", "-100", -100, 0},  // equal on the way
        {"10", "20", 20, 10},
        {"16777216", "16777216", 16777216.F, 16777218.F},
    };
    for (const auto& c : cases) {
        Open(1009);
        Type("Upper limit", c.upper);
        Type("Lower limit", c.lower);
        sheet->accept();
        EXPECT_EQ(element->GetRangeLow(), c.low) << c.lower;
        EXPECT_EQ(element->GetRangeHigh(), c.high) << c.upper;
    }
}

TEST_F(LooksPages, TheRulerOfASingleBarFollowsItsOrientation)
{
    Open(1026);
    Choose("Graphic orientation", "Horizontal");
    EXPECT_EQ(ListOf("Scale position").currentText(), "Top,From Left To Right");
    Choose("Scale position", "Bottom,From Right To Left");
    sheet->accept();
    EXPECT_EQ(As<CDrawSingleBar>().GetDirect(), 7);

    As<CDrawSingleBar>().SetVertical(true);
    Reopen();
    EXPECT_EQ(ListOf("Scale position").currentText(), "Left,From Bottom To Top");
    sheet->accept();
    EXPECT_EQ(As<CDrawSingleBar>().GetDirect(), 2);
}

TEST_F(LooksPages, ASliderWritesOnlyWhenAskedToAndOnlyToItsVariable)
{
    const auto targets = [this] {
        QStringList names;
        for (const ActionSlot slot : kActionSlots) {
            const CAction& action = element->GetAction_Real(slot);
            if (element->GetActionEnable(slot) && action.GetActionType() == ActionType::Regulation)
                names << action.GetActionVariant();
        }
        return names.join(' ');
    };
    Open(1034);
    Click("Modify value with mouse");
    sheet->accept();
    EXPECT_FALSE(element->GetActionEnable(ActionSlot::Press)) << "it has no variable";

    Reopen();
    Click("Modify value with mouse");
    Type("Variable", "Speed");
    sheet->accept();
    EXPECT_EQ(targets(), "Speed Speed Speed");

    Reopen();
    Type("Variable", "Flow");
    sheet->accept();
    EXPECT_EQ(targets(), "Flow Flow Flow");

    Reopen();
    Click("Modify value with mouse");
    Type("Variable", "Level");
    sheet->accept();
    EXPECT_EQ(targets(), "");
}

TEST_F(LooksPages, OnlyAHollowRectangleCanLoseItsFrame)
{
    Open(1002);
    Select("Fill type:", 0);
    Click("Enable");
    EXPECT_FALSE(FieldOf("Width:").isEnabled());
    EXPECT_FALSE(FieldOf("Background").isEnabled());
    sheet->accept();
    EXPECT_FALSE(element->IsShowFrame());

    Reopen();
    Select("Fill type:", 7);
    EXPECT_FALSE(FieldOf("Enable").isEnabled());
    EXPECT_FALSE(FieldOf("Fill color").isEnabled());
    Select("Fill type:", 8);
    EXPECT_TRUE(FieldOf("Fill color").isEnabled());
    sheet->accept();
    EXPECT_TRUE(element->IsShowFrame());

    Open(1027);
    EXPECT_EQ(ListOf("Fill type:").count(), 8);
}

TEST_F(LooksPages, ASwitchEnablesWhatItsSettingMakesVisible)
{
    const struct {
        int graphId;
        const char* box;
        const char* field;
        bool isEnabledWhileSet;
    } cases[] = {
        {1042, "Show progress", "Text color", true},   {1042, "Show progress", "font", true},
        {1034, "Transparent", "Background", false},    {1034, "Display max/min/value", "Text", true},
        {1034, "Display max/min/value", "font", true}, {1037, "Transparent", "Fill type:", false},
        {521, "Transparent", "Fill type:", false},
    };
    for (const auto& c : cases) {
        Open(c.graphId);
        for (int click = 0; click < 2; ++click) {
            Click(c.box);
            const bool isSet = FieldOf(c.box).findChild<QAbstractButton*>()->isChecked();
            EXPECT_EQ(FieldOf(c.field).isEnabled(), isSet == c.isEnabledWhileSet)
                << c.graphId << ' ' << c.box << ' ' << isSet << ' ' << c.field;
        }
    }
}

TEST_F(LooksPages, AFanAndAMeterOfferOnlyWhatTheyDraw)
{
    Open(1029);
    EXPECT_FALSE(FieldOf("Format").isEnabled());
    EXPECT_FALSE(FieldOf("Transparent").isEnabled());
    EXPECT_TRUE(FieldOf("Foreground").isEnabled());
    Open(1005);
    EXPECT_TRUE(FieldOf("Format").isEnabled());
    EXPECT_TRUE(FieldOf("Text").isEnabled());

    Open(511);
    EXPECT_TRUE(FieldOf("Background").isEnabled());
    EXPECT_FALSE(FieldOf("Fill type:").isEnabled());
    EXPECT_FALSE(FieldOf("Fill color").isEnabled());
    EXPECT_EQ(sheet->findChild<Field*>("Scale Num."), nullptr);
    Open(1025);
    EXPECT_TRUE(FieldOf("Fill type:").isEnabled());
    EXPECT_TRUE(FieldOf("Scale Num.").isEnabled());
}

TEST_F(LooksPages, SwitchPicturesAreKeptOnlyWithTheUserDefinedStyle)
{
    Open(1033);
    Choose("Style", "User defined");
    Type("ON", "Lit.bmp");
    sheet->accept();

    Reopen();
    Type("ON", "other.bmp");
    Choose("Style", "Knife switch");
    sheet->accept();
    EXPECT_EQ(As<PictureSwitch>().GetSwitchType(), SwitchType::Knife);
    EXPECT_EQ(As<PictureSwitch>().GetUserOnFile(), "Lit.bmp");
}

TEST_F(LooksPages, ALinkLampKeepsALostDeviceUntilAnotherIsChosen)
{
    CVexoDeviceV2Obj* pump = project.AddDevice();
    pump->SetDeviceName("Pump");
    project.AddDevice()->SetDeviceName("Boiler");
    Open(1047);
    As<CDrawCommStatus>().SetDeviceID("gone");
    Reopen();
    EXPECT_EQ(ListOf("Static").currentIndex(), -1);
    sheet->accept();
    EXPECT_EQ(As<CDrawCommStatus>().GetDeviceID(), "gone");

    Reopen();
    Select("Static", 1);
    sheet->accept();
    EXPECT_EQ(As<CDrawCommStatus>().GetDeviceID(), pump->GetOnlyOneID());
}

TEST_F(LooksPages, PreviewsShowTheElementsOwnCaptionAndAWholeLargeElement)
{
    const auto preview = [this] {
        QWidget* page = sheet->findChild<QWidget*>("preview");
        while (!qobject_cast<CDiagramPage*>(page))
            page = page->parentWidget();
        return qobject_cast<CDiagramPage*>(page)->GetPreview();
    };
    const struct {
        int graphId;
        const char* caption;
        const char* shown;
    } cases[] = {
        {1004, "Pump room", "Pump room"},  // a navigation button
        {1004, "", "Connect"},             // the sample text stands in for no caption
        {1002, "Tank 1", "Tank 1"},
    };
    for (const auto& c : cases) {
        Open(c.graphId);
        element->SetVariable(c.caption);
        Reopen();
        EXPECT_EQ(preview()->GetVariable(), c.shown) << c.graphId << " " << c.caption;
    }

    // A chart far larger than the preview is drawn zoomed out inside it, not squeezed into it.
    Open(1008);
    element->SetRect(Rect{0, 0, 800, 400});
    Reopen();
    auto* control = sheet->findChild<QWidget*>("preview");
    control->grab();  // paints the preview, at its zoom
    const TestImage drawn(control->size(),
                          [&](Painter& painter) { preview()->DrawObject(painter, preview()->GetZoom()); });
    EXPECT_EQ(preview()->GetRect().Normalized().Size(), QSize(800, 400));
    EXPECT_LT(preview()->GetZoom(), 0.2);
    const Rect inside = Rect::FromSize({}, control->size());
    EXPECT_EQ(inside.United(drawn.Bounds()), inside);
}

}  // namespace
}  // namespace vexo
