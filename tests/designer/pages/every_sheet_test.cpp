#include "core/diagram/element_kinds.h"
#include "core/diagram/flowchart_container.h"
#include "tests/designer/pages/field_driver.h"
#include "tests/workbench/form_driver.h"

#include <set>

namespace vexo {
namespace {

/// Its page is not made of fields and has tests of its own. Its first OK writes the automatic caption.
constexpr int kBlockParamId = 524;

struct Tabs {
    std::vector<int> graphIds;
    QString stopped;
    QString running;
};

const Tabs kTabs[] = {
    {{100, 101, 306, 503, 504, 518, 519, 1000, 1039, 1040}, "Variable Action Color", ""},
    {{300, 301, 302, 303, 304, 305, 307, 502, 505, 512, 517, 1001, 1032}, "Title Action Color", "Title"},
    {{500}, "Property Action Color", "Property"},
    {{501}, "Title Color Action Color", "Title Color"},
    {{506, 507, 513, 514, 515, 524, 1014, 1021, 1022, 1023, 1030, 1037, 1046}, "Property Action", "Property"},
    {{508, 510, 520}, "Variable Color", ""},
    {{509, 1004, 1005, 1006, 1011, 1012, 1015, 1025, 1026, 1035}, "Color Variable Action", "Color"},
    {{511, 1034}, "Color Variable", "Color"},
    {{516, 522, 1033, 1042}, "Property Variable Action", "Property"},
    {{521, 1008, 1009, 1038, 1048}, "Property Color", "Property Color"},
    {{523, 1016, 1017, 1019, 1024, 1028, 1036, 1044}, "Color Action", "Color"},
    {{525, 526, 1010}, "Variable Action", ""},
    {{1002, 1003, 1027, 1041}, "Title Color Action", "Title Color"},
    {{1007}, "Property Color Action", "Property Color"},
    {{1013, 1047}, "Property", "Property"},
    {{1018, 1043}, "Color Logic Action", "Color Logic"},
    {{1020}, "Color Action Color", "Color"},
    {{1029}, "Logic Color Action", "Logic Color"},
    {{1031}, "Property Data Color Action", "Property Data Color"},
    {{1045}, "Property Variable", "Property"},
};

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
    const auto tabs = std::ranges::find_if(
        kTabs, [](const Tabs& row) { return std::ranges::count(row.graphIds, GetParam()) > 0; });
    ASSERT_NE(tabs, std::end(kTabs));
    const QByteArray before = StoreRecord(*element);
    EXPECT_EQ(TabsOf(*OpenSheet(project, *element, true)), tabs->running);

    auto sheet = OpenSheet(project, *element);
    EXPECT_EQ(TabsOf(*sheet), tabs->stopped);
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
