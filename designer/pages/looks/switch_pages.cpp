#include "designer/pages/looks/switch_pages.h"

#include "core/elements/equipment/breaker.h"
#include "core/elements/equipment/transformer.h"
#include "core/elements/equipment/valve.h"
#include "core/elements/reports/query_button.h"
#include "core/elements/switches/picture_switches.h"
#include "designer/pages/looks/common_groups.h"
#include "designer/pages/looks/picture_view.h"

namespace vexo {
namespace {

constexpr QSize kSwitchPictureSize{135, 135};
constexpr int kRoomForFileName = 200;

bool IsUserDefined(const PictureSwitch& element)
{
    return element.GetSwitchType() == SwitchType::UserDefined;
}

void AddSwitchPicture(PageBuilder<PictureSwitch>& page, const QString& state, QString SwitchFiles::*file,
                      void (PictureSwitch::*setUserFile)(const QString&))
{
    const auto nameOf = [file](const CDiagramEntity& element) {
        const auto& pictureSwitch = dynamic_cast<const PictureSwitch&>(element);
        return pictureSwitch.GetSwitchFile(pictureSwitch.GetSwitchType()).*file;
    };
    page.NextColumn().Group("Picture " + state);
    page.Picture(state, ".bmp", nameOf, setUserFile).EnabledIf(IsUserDefined);
    Field* view = MakePictureView(page.Draft(), kSwitchPictureSize, nameOf);
    view->setMinimumWidth(kRoomForFileName);
    page.Add({}, view);
}

/// How a breaker's look in one state is read and written.
struct BreakerState {
    Color (CDrawBreaker::*getBack)() const;
    void (CDrawBreaker::*setBack)(Color);
    int (CDrawBreaker::*getMode)() const;
    void (CDrawBreaker::*setMode)(int);
    Color (CDrawBreaker::*getFill)() const;
    void (CDrawBreaker::*setFill)(Color);
};

void AddBreakerState(PageBuilder<CDrawBreaker>& page, const QString& title, const BreakerState& state)
{
    const auto modeOf = std::mem_fn(state.getMode);
    page.Group(title)
        .Color("Background", state.getBack, state.setBack)
        .EnabledIf([modeOf](const CDrawBreaker& breaker) { return UsesBackColor(modeOf(breaker)); })
        .Add("Fill type:", MakeFillModeField(page.Bind<int>(state.getMode, state.setMode)))
        .Color("Fill color", state.getFill, state.setFill)
        .EnabledIf([modeOf](const CDrawBreaker& breaker) { return UsesFillColor(modeOf(breaker)); });
}

}  // namespace

void CPropertyExtButtonSwitch::Describe(PageBuilder<PictureSwitch>& page)
{
    page.RadioGroup("Style", Numbered({"Button switch", "Knife switch", "Gear switch", "User defined"}),
                    &PictureSwitch::GetSwitchType, &PictureSwitch::SetSwitchType);
    AddSwitchPicture(page, "ON", &SwitchFiles::on, &PictureSwitch::SetUserOnFile);
    AddSwitchPicture(page, "OFF", &SwitchFiles::off, &PictureSwitch::SetUserOffFile);

    // Pictures that were tried and then given up for a shipped pair do not replace the user's own.
    page.OnOk([kept = page.Element().GetSwitchFile(SwitchType::UserDefined)](PictureSwitch& element) {
        if (!IsUserDefined(element))
            element.SetUserDefineButton(kept.on, kept.off);
    });
}

void CPropertyExtButtonColor::Describe(PageBuilder<CDiagramEntity>& page)
{
    page.Preview(ShowSampleText);
    page.Group("Color").ForeColor("Text").BackColor("Button");
    page.Group("Font").Font();
    if (Is<CDrawButtonDbSearch>(page.Element())) {
        const auto caption = page.Bind<QString>(&CDiagramEntity::GetTitle, &CDiagramEntity::SetTitle);
        page.FieldGroup("Caption for display", MakeTextField(caption));
    }
}

void CPropertyExtBreakerColor::Describe(PageBuilder<CDrawBreaker>& page)
{
    using Breaker = CDrawBreaker;
    page.Preview();
    AddBreakerState(page, "Color ON",
                    {&Breaker::GetOnBackColor, &Breaker::SetOnBackColor, &Breaker::GetOnFillMode,
                     &Breaker::SetOnFillMode, &Breaker::GetOnFillColor, &Breaker::SetOnFillColor});
    AddBreakerState(page, "Color OFF",
                    {&Breaker::GetOffBackColor, &Breaker::SetOffBackColor, &Breaker::GetOffFillMode,
                     &Breaker::SetOffFillMode, &Breaker::GetOffFillColor, &Breaker::SetOffFillColor});
    page.NextColumn();
    page.Group("Line").LineColor("Line color").LineStyle("Line type:").LineWidth("Line width:");
    page.RadioGroup("Direct", {{"Left/Right", 1}, {"Up/Down", 2}}, &Breaker::GetDirect, &Breaker::SetDirect);
}

void CPropertyExtTransferColor::Describe(PageBuilder<CDrawTransfer>& page)
{
    page.Preview();
    page.Group("Color")
        .Color("1.ON", &CDrawTransfer::GetUpperOnColor, &CDrawTransfer::SetUpperOnColor)
        .Color("1.OFF", &CDrawTransfer::GetUpperOffColor, &CDrawTransfer::SetUpperOffColor)
        .Color("2.ON", &CDrawTransfer::GetLowerOnColor, &CDrawTransfer::SetLowerOnColor)
        .Color("2.OFF", &CDrawTransfer::GetLowerOffColor, &CDrawTransfer::SetLowerOffColor);
    page.Group("Line").LineStyle().LineWidth();
}

void CPropertyExtValveColor::Describe(PageBuilder<CDrawValve>& page)
{
    page.Preview();
    page.Group("Color")
        .Color("1", &CDrawValve::GetActuatorOuterColor, &CDrawValve::SetActuatorOuterColor)
        .Color("2", &CDrawValve::GetActuatorInnerColor, &CDrawValve::SetActuatorInnerColor)
        .Color("3", &CDrawValve::GetColor_Connect, &CDrawValve::SetColor_Connect)
        .Color("4", &CDrawValve::GetFirstFlangeColor, &CDrawValve::SetFirstFlangeColor)
        .Color("6", &CDrawValve::GetSecondFlangeColor, &CDrawValve::SetSecondFlangeColor)
        .Color("Pipe ON", &CDrawValve::GetBodyOnColor, &CDrawValve::SetBodyOnColor)
        .Color("Pipe OFF", &CDrawValve::GetBodyOffColor, &CDrawValve::SetBodyOffColor);
    page.NextColumn().RadioGroup("Direct", Directions(), &CDrawValve::GetDirect, &CDrawValve::SetDirect);
}

}  // namespace vexo
