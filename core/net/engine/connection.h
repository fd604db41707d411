#pragma once

#include "core/net/engine/buffer.h"
#include "core/net/engine/client_context.h"

#include <QTcpSocket>

#include <deque>

namespace vexo {

class IOCPS;

/// The engine's side of one socket: cuts what arrives into packages or a file, and writes what is queued.
/// It lives on one worker and calls the engine's hooks from there.
class Connection : public QObject
{
public:
    Connection(IOCPS& engine, ContextPtr context, QObject* parent);

    void Open(qintptr descriptor);
    /// Resets the connection, reports its end and deletes this object.
    void Close();
    void Send(BufferPtr buffer);
    void SendFile() { Send(nullptr); }
    void Receive();
    void Deliver(BufferPtr buffer, int size);

private:
    /// Something written, and the place in the stream where it ends.
    struct Written {
        BufferPtr buffer;
        qint64 end = 0;
    };

    // Each answers whether there may be more to do.
    bool ReceivePackage();
    bool ReceiveRaw();
    bool AddToFile();
    bool IsReceivingFile() const;
    void DeliverBytes(qint64 count, int size);

    void Write();
    /// Answers whether the whole file has been written.
    bool WriteFilePiece();
    void OnWriteCompleted();
    void OnError();
    void Fail(const QString& message);

    IOCPS& m_engine;
    const ContextPtr m_context;
    QTcpSocket m_socket;
    // In both queues a null buffer stands for the record's file.
    std::deque<BufferPtr> m_toWrite;
    std::deque<Written> m_written;
    qint64 m_streamSize = 0;
    /// Of the packages in `m_toWrite`.
    qint64 m_queuedBytes = 0;
};

}  // namespace vexo
