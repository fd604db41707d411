#include "core/elements/alarm_icons.h"

#include <QImageReader>

#include <array>

namespace vexo {

namespace {

QImage Render(const char* name)
{
    // Twice the size at which it is shown, for dense displays and for print.
    QImageReader reader(QString(":/icons/%1.svg").arg(name));
    reader.setScaledSize({32, 32});
    return reader.read();
}

}  // namespace

QImage GetAlarmIcon(int index)
{
    static const std::array<QImage, kAlarmIconCount> kIcons{Render("horn-loud"), Render("horn-soft"),
                                                            Render("horn-quiet"), Render("horn-muted")};
    return index >= 0 && index < kAlarmIconCount ? kIcons[index] : QImage();
}

}  // namespace vexo
