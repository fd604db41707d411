#include "core/widgets/application.h"

#include "core/widgets/desktop_prompter.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>

namespace vexo {
namespace {

/// Fusion without the stock pictures on OK and Cancel, which do not go with our icons.
class SuiteStyle : public QProxyStyle
{
public:
    SuiteStyle()
        : QProxyStyle("Fusion")
    {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 0
                   : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

/// Light whatever the desktop's theme, because the icons are drawn for a light ground.
QPalette SuitePalette()
{
    const QColor window(0xF1, 0xF3, 0xF5);
    QPalette palette(window, window);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF6, 0xF8, 0xFA));
    palette.setColor(QPalette::Highlight, QColor(0x25, 0x6E, 0xC4));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x86, 0x8E, 0x96));
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, QColor(0x1F, 0x26, 0x2E));
        palette.setColor(QPalette::Disabled, role, QColor(0x98, 0x9F, 0xA7));
    }
    return palette;
}

}  // namespace

void SetUpApplication(const QString& name, const QString& iconName)
{
    SetUpProgram(name);
    QApplication::setStyle(new SuiteStyle);
    QApplication::setPalette(SuitePalette());
    QApplication::setWindowIcon(Icon(iconName));
    static DesktopPrompter desktop;
    SetPrompter(&desktop);
}

}  // namespace vexo
