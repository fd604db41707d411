#pragma once

#include "core/controls/segment_display.h"

#include <QTimer>
#include <QWidget>

namespace vexo {

/// A segment display in a window of its own.
class CDigiStatic : public QWidget, public SegmentDisplay
{
    Q_OBJECT

public:
    explicit CDigiStatic(QWidget* parent = nullptr);

    /// Makes every change paint at once, without waiting for the event loop.
    void SetDrawImmediately(bool immediately) { m_drawImmediately = immediately; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void DoInvalidate() override;

private:
    bool m_drawImmediately = false;
};

/// Shows the local time. While its alarm is on, it blinks and beeps.
class CDigiClock : public CDigiStatic
{
    Q_OBJECT

public:
    explicit CDigiClock(QWidget* parent = nullptr);

    /// Returns the previous state.
    bool SetAlarm(bool on) { return std::exchange(m_alarm, on); }
    bool GetAlarm() const { return m_alarm; }
    /// Runs by itself once a second.
    void Tick();

private:
    QTimer m_timer;
    bool m_alarm = false;
    bool m_oddTick = false;
};

/// A running sign: moves a text through a fixed number of cells.
class CDigiScroll : public CDigiStatic
{
    Q_OBJECT

public:
    explicit CDigiScroll(QWidget* parent = nullptr);

    void SetScrollText(const QString& text);
    const QString& GetScrollText() const { return m_source; }
    /// The milliseconds between steps; at least 50.
    void SetSpeed(int milliseconds);
    int GetSpeed() const { return m_timer.interval(); }
    /// A negative number is ignored.
    void SetTextLength(int cells);
    int GetTextLength() const { return m_length; }

    void Scroll(bool on);
    bool GetScroll() const { return m_timer.isActive(); }
    /// A mark for the owner, read back as 0 while it is on and -1 otherwise. It does not change the look.
    void Flash(bool on) { m_flash = on; }
    int GetFlash() const { return m_flash ? 0 : -1; }

    /// Moves the text to the left, or to the right for a negative number.
    void ScrollText(int steps);

private:
    void ContentToSize();

    QTimer m_timer;
    QString m_source;
    QString m_ring;
    int m_length = 12;
    bool m_flash = false;
};

}  // namespace vexo
