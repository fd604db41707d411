#include "designer/pages/looks/text_pages.h"

#include "core/device/device.h"
#include "core/dialogelements/note.h"
#include "core/elements/shapes/lamps.h"
#include "core/elements/texts/clock_text.h"
#include "core/elements/texts/data_box.h"
#include "core/model/project.h"
#include "designer/pages/looks/common_groups.h"

namespace vexo {
namespace {

/// The colours and the font of a text on a background that can be left out.
template <class Text>
void AddTextLook(PageBuilder<Text>& page)
{
    page.Preview();
    page.Group("Color").ForeColor("Foreground");
    page.Check("Transparent", &Text::GetTransparent, &Text::SetTransparent);
    AddFillFields(page,
                  [](const CDiagramEntity& e) { return !dynamic_cast<const Text&>(e).GetTransparent(); });
    page.NextColumn().Group("Font").Font();
}

void AddDeviceChoice(PageBuilder<CDrawCommStatus>& page)
{
    const CProjectObj* project = &page.Project();
    const auto getName = [project](const CDrawCommStatus& lamp) {
        const CVexoDeviceV2Obj* device = project->GetDeviceObjByOnlyOneID(lamp.GetDeviceID());
        return device ? device->GetDeviceName() : QString();
    };
    const auto setName = [project](CDrawCommStatus& lamp, const QString& name) {
        const CVexoDeviceV2Obj* device = project->GetDeviceObjByDeviceName(name);
        lamp.SetDeviceID(device ? device->GetOnlyOneID() : QString());
    };
    QStringList names = project->GetDeviceNameArray();
    names.sort(Qt::CaseInsensitive);
    page.Group("Device").TextChoice("Static", names, getName, setName);
}

}  // namespace

void CPropertyExtText::Describe(PageBuilder<CDEDiagramText>& page)
{
    const auto memo = page.Bind<QString>(&CDEDiagramText::GetMemo, &CDEDiagramText::SetMemo);
    page.FieldGroup("Text", MakeLinesField(memo));
}

void CPropertyExtMultiTextColor::Describe(PageBuilder<CDEDiagramText>& page)
{
    AddTextLook(page);
    page.Group("Rotation").Number("Angle", &CDEDiagramText::GetAngle, &CDEDiagramText::SetAngle);
}

void CPropertyExtCaptionColor::Describe(PageBuilder<CDiagramEntity>& page)
{
    page.Preview();
    page.Group("Color").ForeColor("Text");
    page.Group("Font").Font();
}

void CPropertyExtTime::Describe(PageBuilder<CDrawTime>& page)
{
    const Options formats =
        Numbered({"Type 1    2013-11", "Type 2    2013-11-29", "Type 3    2013-11-29 16:45:00",
                  "Type 4    2013-11-29\n                 16:45:00"});
    page.RadioGroup("Format", formats, &CDrawTime::GetFormatType, &CDrawTime::SetFormatType);
}

void CPropertyExtTimeColor::Describe(PageBuilder<CDrawTime>& page)
{
    AddTextLook(page);
    CPropertyExtTime::Describe(page);
}

void CPropertyExtDataColor::Describe(PageBuilder<CDiagramEntity>& page)
{
    using Box = CDrawDatabox;
    page.Preview();
    page.Group("Color").ForeColor(Is<Box>(page.Element()) ? "Text" : "Foreground").BackColor("Background");
    page.Check("Transparent", GetOr(&Box::GetTransparent, true), SetIfAble(&Box::SetTransparent))
        .EnabledIf(Is<Box>);
    page.RadioGroup("Format", NumberFormats(), GetOr(&Box::GetDataFormat, 0), SetIfAble(&Box::SetDataFormat))
        .EnabledIf(Is<Box>);
}

void CPropertyExtCommStatusColor::Describe(PageBuilder<CDrawCommStatus>& page)
{
    page.Preview();
    AddDeviceChoice(page);
    page.Group("Color").ForeColor("ON").BackColor("OFF").LineColor("Frame").LineWidth("Frame Width");
}

}  // namespace vexo
