#pragma once

#include "workbench/modules/module_picture.h"

#include <QAbstractScrollArea>
#include <QTimer>

namespace vexo {

class CVexoDeviceV2Obj;

/// Shows a device as its controller with the extension modules that are switched on. It keeps no pointer to
/// the device. A program that offers a context menu sets a context menu policy on it.
class CVexoDraftorView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit CVexoDraftorView(QWidget* parent = nullptr);

    /// Call it again when the device has changed. Its name becomes the window title. May be null.
    void SetDevice(const CVexoDeviceV2Obj* device);
    /// The unique id of the device shown.
    const QString& GetDeviceID() const { return m_deviceId; }
    const QString& GetCaption() const { return m_caption; }
    const std::vector<CPlcGraphObj>& GetPictures() const { return m_pictures; }

    /// The modules have power during a run.
    void SetRunning(bool running);
    void SetConnected(bool connected);
    void SetKeys(int mask);
    /// Whether the arrow keys choose front keys for the next click to press. They do not in the station.
    void SetFrontKeysEnabled(bool enabled) { m_areFrontKeysEnabled = enabled; }

    // The controller's display

    void SetDisplayCell(uint8_t position, uint8_t character);
    void SetDisplayCursor(bool on, int position);
    void SetAlternativeDisplayColor(bool alternative);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void AddPicture(int moduleIndex, IoCount terminals, const QString& model);
    void ChangePictures(const std::function<void(CPlcGraphObj&)>& change);
    void ChangeDisplay(const std::function<void(ModuleDisplay&)>& change);
    void UpdateScrollRanges();
    QPoint ScrollPosition() const;
    QSize ContentSize() const;

    QString m_deviceId;
    QString m_caption;
    std::vector<CPlcGraphObj> m_pictures;
    QTimer m_blinkTimer;
    int m_chosenKeys = 0;
    bool m_isRunning = false;
    bool m_areFrontKeysEnabled = true;
};

}  // namespace vexo
