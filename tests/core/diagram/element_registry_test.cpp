#include "core/diagram/element_kinds.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

/// Names each kind that more than one row holds: rows with one class, or above the bases one graph
/// identifier.
QStringList Repeated(std::span<const ElementKind> registry)
{
    QStringList repeated;
    for (auto kind = registry.begin(); kind != registry.end(); ++kind) {
        const int id = kind->info.graphId;
        const auto isSame = [&](const ElementKind& other) {
            return other.info.className == kind->info.className || (id >= 100 && other.info.graphId == id);
        };
        if (std::ranges::find_if(registry.begin(), kind, isSame) != kind)
            continue;
        QStringList classes;
        for (const ElementKind& other : registry) {
            if (isSame(other))
                classes << other.info.className.data();
        }
        if (classes.size() > 1)
            repeated << QString("kind %1 is registered %2 times: %3")
                            .arg(id)
                            .arg(classes.size())
                            .arg(classes.join(", "));
    }
    return repeated;
}

TEST(ElementRegistry, HoldsEachKindOnce)
{
    EXPECT_EQ(Repeated(AllElementKinds()).join('\n').toStdString(), "");
}

TEST(ElementRegistry, NamesAKindThatIsRegisteredTwice)
{
    const ElementKind registry[] = {
        {{1100, "CDrawBeacon", "BEACON"}, nullptr, false},
        {{0, "CDiagramEntity", "basic"}, nullptr, false},
        {{0, "CFlowchartEntity", "flowchart_entity"}, nullptr, false},
        {{1100, "CDrawBeacon", "BEACON"}, nullptr, false},
        {{1101, "CDrawLamp", "LAMP"}, nullptr, false},
        {{1101, "CDrawSignal", "SIGNAL"}, nullptr, false},
        {{0, "CFlowchartEntity", "flowchart_entity"}, nullptr, false},
    };
    EXPECT_EQ(Repeated(registry).join('\n').toStdString(),
              "kind 1100 is registered 2 times: CDrawBeacon, CDrawBeacon\n"
              "kind 0 is registered 2 times: CFlowchartEntity, CFlowchartEntity\n"
              "kind 1101 is registered 2 times: CDrawLamp, CDrawSignal");
}

/// The registry's order follows from the kinds alone, so it cannot be what decides between them.
TEST(ElementRegistry, OfKindsWithOneTypeTextTheLowestIdentifierIsMadeFromALine)
{
    const std::pair<int, int> writtenAndMade[] = {{100, 100}, {101, 100}, {518, 518}, {519, 518},
                                                  {511, 511}, {520, 511}, {525, 525}, {526, 525}};
    for (const auto& [written, made] : writtenAndMade) {
        const QString line = CreateElement(ElementFamily::Any, written)->GetString();
        const std::unique_ptr<CDiagramEntity> element = CreateElement(ElementFamily::Any, line);
        ASSERT_TRUE(element) << line.toStdString();
        EXPECT_EQ(element->GetGraphID(), made) << line.toStdString();
    }
}

}  // namespace
}  // namespace vexo
