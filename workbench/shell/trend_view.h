#pragma once

#include "core/engine/plot_view.h"

namespace vexo {

/// A trend page whose panels can be set up, while the project does not run, if the program allows that.
class CvexoDraftorView_Plot : public CMonitorPlotView
{
    Q_OBJECT

public:
    CvexoDraftorView_Plot(RunEngine& engine, bool isEditable, QWidget* parent = nullptr);

    /// Opens the property dialog of a panel. Any other index does nothing.
    void EditPanel(int index);
};

}  // namespace vexo
