#pragma once

#include "core/model/project.h"

#include <QPointer>

namespace vexo {

class CVexoMDIFrameWnd;

/// The project as the designer and the station hold it: it knows their settings and asks through their
/// dialogs.
class CVexoProjectObj : public CProjectObj
{
public:
    /// An empty project in the program folder, whose dialogs open over `frame`.
    explicit CVexoProjectObj(CVexoMDIFrameWnd& frame);

    QString GetCsvFengefu() const override { return m_csvSeparator; }
    QImage GetSoundIcon(int index) const override;

    /// Both change nothing and answer false when the user cancels. With nobody logged in, logging out is
    /// done.
    bool Login() override;
    bool Logout() override;
    void UserManage() override;

private:
    bool AskForUser(bool logsIn);

    QPointer<QWidget> m_window;
    QString m_csvSeparator;
};

}  // namespace vexo
