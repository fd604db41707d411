#pragma once

#include <QSystemTrayIcon>

#include <functional>
#include <vector>

namespace vexo {

/// What to do on one kind of click on a tray icon.
struct CTrayIconMouseMsgHandler {
    QSystemTrayIcon::ActivationReason click = QSystemTrayIcon::DoubleClick;
    std::function<void()> handle;
};

/// An icon in the desktop's tray, which comes back by itself when the tray is restarted.
/// Many desktops open the menu of `setContextMenu` without reporting the right click, so prefer that to a
/// handler.
class CTrayIcon : public QSystemTrayIcon
{
    Q_OBJECT

public:
    /// Shows nothing yet.
    CTrayIcon(const QIcon& icon, const QString& tip, std::vector<CTrayIconMouseMsgHandler> handlers = {},
              QObject* parent = nullptr);

    /// The tip is cut to 63 characters.
    void SetTrayIcon(const QIcon& icon, const QString& tip);
    void SetMouseMsgHandler(std::vector<CTrayIconMouseMsgHandler> handlers)
    {
        m_handlers = std::move(handlers);
    }

    /// False when the desktop has no tray; the owner must then keep a window within reach.
    bool AddIcon();
    /// False when the icon was not added.
    bool DeleteIcon();

private:
    void OnNotifyIcon(ActivationReason click);

    std::vector<CTrayIconMouseMsgHandler> m_handlers;
};

}  // namespace vexo
