#include "core/controls/tray_icon.h"

namespace vexo {

constexpr int kMaxTipLength = 63;

CTrayIcon::CTrayIcon(const QIcon& icon, const QString& tip, std::vector<CTrayIconMouseMsgHandler> handlers,
                     QObject* parent)
    : QSystemTrayIcon(parent)
    , m_handlers(std::move(handlers))
{
    SetTrayIcon(icon, tip);
    connect(this, &QSystemTrayIcon::activated, this, &CTrayIcon::OnNotifyIcon);
}

void CTrayIcon::SetTrayIcon(const QIcon& icon, const QString& tip)
{
    setIcon(icon);
    setToolTip(tip.left(kMaxTipLength));
}

bool CTrayIcon::AddIcon()
{
    show();
    return isSystemTrayAvailable();
}

bool CTrayIcon::DeleteIcon()
{
    const bool wasAdded = isVisible();
    hide();
    return wasAdded;
}

void CTrayIcon::OnNotifyIcon(ActivationReason click)
{
    // A copy, as a handler may replace the handlers.
    for (const CTrayIconMouseMsgHandler& handler : std::vector(m_handlers)) {
        if (handler.click == click && handler.handle)
            handler.handle();
    }
}

}  // namespace vexo
