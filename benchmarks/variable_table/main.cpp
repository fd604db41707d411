// How long the variable table of a plant with 100,000 variables keeps its user waiting.

#include "benchmarks/support/large_plant.h"
#include "benchmarks/support/measure.h"
#include "core/model/project.h"
#include "designer/editors/variables/variable_dialog.h"
#include "designer/editors/variables/variable_model.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

int main(int argc, char** argv)
{
    using namespace vexo;
    const QApplication application(argc, argv);
    CProjectObj plant;
    BuildLargePlant(plant, 250);

    std::unique_ptr<CPropertyVariable> table;
    Report("table_open_ms", MeasureMedianMs(3, [&] {
               table = std::make_unique<CPropertyVariable>(plant);
               table->show();
               table->grab();
           }));
    Report("table_rows", table->GetModel().rowCount());

    auto& grid = *table->findChild<QTableView*>();
    const auto scrollOn = [&] {
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->value() + 997);
        grid.grab();
    };
    Report("table_scroll_ms", MeasureMedianMs(21, scrollOn));
    grid.selectAll();
    Report("table_scroll_selected_ms", MeasureMedianMs(21, scrollOn));

    Report("table_confirm_ms", MeasureMedianMs(3, [&] {
               table->accept();
               plant.VariableDefine(table->GetModel().CloneVariables(true),
                                    table->GetModel().CloneVariables(false));
           }));
}
