#pragma once

#include <QObject>

class QSocketNotifier;

namespace vexo {

/// Turns the signals by which the system or a user ends a program (SIGTERM at shutdown or from `kill`,
/// SIGHUP from a closed terminal, SIGINT from Ctrl+C) into a Qt signal on the thread that made the object,
/// so that the program can end as its own exit does instead of dying with unsaved work. While it exists
/// these signals no longer end the program by themselves, so a second one does not cut the ending short.
/// A signal that was ignored when the object was made (as `nohup` ignores SIGHUP) stays ignored.
/// One at a time may exist; the object needs a running event loop to report.
class EndSignals : public QObject
{
    Q_OBJECT

public:
    explicit EndSignals(QObject* parent = nullptr);
    /// Gives the signals back the handling they had before.
    ~EndSignals() override;

    Q_DISABLE_COPY_MOVE(EndSignals)

signals:
    /// Once for each signal that arrived. A program that is ending already lets the later ones pass.
    void Received(int number);

private:
    void ReadPending();

    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace vexo
