#pragma once

#include "core/engine/win_app.h"
#include "core/platform/picture.h"

#include <QWidget>

namespace vexo::station {

/// What the station shows while no view is open: its background picture, and its caption on that.
class CNewClientWnd : public QWidget
{
    Q_OBJECT

public:
    /// Takes "background.bmp" and the caption's settings from the program folder.
    explicit CNewClientWnd(QWidget* parent = nullptr);

    /// False, keeping the present picture, when the file holds none.
    bool LoadBackground(const QString& path);

    /// A backslash with "n" or "N" ends a line; with any other character both are dropped. No line is empty.
    static QStringList SplitCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PicturePtr m_background;
    QStringList m_lines;
    CaptionFont m_font;
};

}  // namespace vexo::station
