#include "runtime/runstage_app.h"

#include "core/platform/prompts.h"

namespace vexo::station {

CVexoRunstageApp::CVexoRunstageApp()
{
    if (!IsDatabaseServiceRuning())
        ShowInformation(QObject::tr("Please make sure the \"MySQL\" service is running!"));
}

}  // namespace vexo::station
