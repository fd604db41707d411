#include "core/diagram/element_kinds.h"
#include "core/diagram/flowchart_container.h"
#include "designer/pages/kind_rows.h"
#include "tests/designer/pages/field_driver.h"
#include "tests/workbench/form_driver.h"

#include <set>

namespace vexo {
namespace {

/// Its page is not made of fields and has tests of its own. Its first OK writes the automatic caption.
constexpr int kBlockParamId = 524;

struct Tabs {
    QString stopped;
    QString running;
};

/// The kind's own tabs from its row, after the title and before the general tabs, which stay away during a
/// run.
Tabs TabsOfKind(const CDiagramEntity& element, const KindLook& kind)
{
    QStringList running;
    if (element.IsHaveTitle())
        running << "Title";
    for (const PageRow& page : kind.pages)
        running << page.caption;
    QStringList stopped = running;
    if (kind.wantsVariablePage && !element.IsHaveTitle())
        stopped << "Variable";
    if (element.GetAllowActionType() != AllowedActions::None)
        stopped << "Action";
    if (element.IsHaveColor())
        stopped << "Color";
    return {stopped.join(' '), running.join(' ')};
}

std::vector<int> AllGraphIds()
{
    std::vector<int> ids;
    for (const ElementKind& kind : AllElementKinds()) {
        if (kind.info.graphId >= 100)  // below are the bases, which are never placed
            ids.push_back(kind.info.graphId);
    }
    return ids;
}

/// One edit of one field, which is known by its place in the sheet.
using Step = std::pair<qsizetype, int>;

/// Typed values come first and the switches from the last to the first, so that each field is tried before
/// whatever disables it.
std::optional<Step> NextStep(const QList<Field*>& fields, const std::set<Step>& done)
{
    for (const bool switches : {false, true}) {
        for (qsizetype place = fields.size() - 1; place >= 0; --place) {
            const Field& field = *fields[place];
            for (int edit = 0; field.isEnabled() && IsSwitch(field) == switches && edit < CountEdits(field);
                 ++edit) {
                if (!done.contains({place, edit}))
                    return Step{place, edit};
            }
        }
    }
    return std::nullopt;
}

class EverySheet : public testing::TestWithParam<int>
{
protected:
    EverySheet()
    {
        project.AddDevice();
        // The edit of a variable's name makes "NewLevel".
        form::DefineVariables(project, {}, {"Level", "NewLevel"});
        element->SetRect(20, 20, 180, 130);
        element->SetVariable("Level");
        if (GetParam() == kBlockParamId)
            OpenSheet(project, *element)->accept();
        screen.SetModified(false);
    }

    /// Goes on with an element that has nothing but what was stored of the present one.
    void StoreAndLoad()
    {
        std::unique_ptr<CDiagramEntity> loaded = CEntityControlFactory::CreateFromGraphID(GetParam());
        LoadRecord(*loaded, StoreRecord(*element), ElementClasses());
        screen.Remove(element);
        element = screen.Add(std::move(loaded));
    }

    ScriptedPrompter prompter;
    CProjectObj project;
    CFlowchartEntityContainer screen;
    CDiagramEntity* element = screen.Add(CEntityControlFactory::CreateFromGraphID(GetParam()));
};

TEST_P(EverySheet, HasItsTabsAndChangesNothingUnasked)
{
    const DesignerKind* kind = FindDesignerKind(*element);
    ASSERT_TRUE(kind) << "kind " << GetParam() << " has no designer row";
    const Tabs tabs = TabsOfKind(*element, kind->look);
    const QByteArray before = StoreRecord(*element);
    EXPECT_EQ(TabsOf(*OpenSheet(project, *element, true)), tabs.running);

    auto sheet = OpenSheet(project, *element);
    EXPECT_EQ(TabsOf(*sheet), tabs.stopped);
    for (Field* field : sheet->findChildren<Field*>()) {
        if (field->isEnabled() && CountEdits(*field) > 0)
            EditField(*field, 0, prompter);
    }
    sheet->reject();
    EXPECT_TRUE(StoreRecord(*element) == before) << "after Cancel";

    sheet = OpenSheet(project, *element);
    EXPECT_TRUE(form::PressOk(*sheet)) << prompter.Texts().join('\n');
    EXPECT_TRUE(StoreRecord(*element) == before) << "after OK";
    EXPECT_FALSE(screen.IsModified());
}

TEST_P(EverySheet, EachEditReachesTheElementAndSurvivesStoring)
{
    std::set<Step> done;
    auto sheet = OpenSheet(project, *element);
    while (const std::optional<Step> step = NextStep(sheet->findChildren<Field*>(), done)) {
        done.insert(*step);
        Field& field = *sheet->findChildren<Field*>().at(step->first);
        SCOPED_TRACE(testing::Message() << "field " << step->first << " \"" << field.objectName()
                                        << "\", edit " << step->second);
        const QByteArray before = StoreRecord(*element);
        if (!EditField(field, step->second, prompter))
            continue;
        const QString edited = ShownBy(field);
        screen.SetModified(false);
        sheet->accept();
        EXPECT_EQ(sheet->result(), QDialog::Accepted) << prompter.Texts().join('\n');
        EXPECT_FALSE(StoreRecord(*element) == before);
        EXPECT_TRUE(screen.IsModified());

        sheet.reset();
        StoreAndLoad();
        sheet = OpenSheet(project, *element);
        EXPECT_EQ(ShownBy(*sheet->findChildren<Field*>().at(step->first)), edited);
    }
    EXPECT_EQ(done.empty(), GetParam() == kBlockParamId);
}

INSTANTIATE_TEST_SUITE_P(Elements, EverySheet, testing::ValuesIn(AllGraphIds()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vexo
