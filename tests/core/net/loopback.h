#pragma once

#include "tests/support/test_support.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include <mutex>

namespace vexo {

/// The far end of a connection under test.
class Peer : public QTcpSocket
{
public:
    explicit Peer(int port)
    {
        setProxy(QNetworkProxy::NoProxy);
        connectToHost(QHostAddress(QHostAddress::LocalHost), static_cast<quint16>(port));
        waitForConnected();
        setSocketOption(LowDelayOption, 1);
    }

    void Send(const QByteArray& bytes)
    {
        write(bytes);
        flush();
    }

    /// Everything that has arrived once there are `count` bytes.
    QByteArray Take(qsizetype count)
    {
        EXPECT_TRUE(WaitFor([&] { return bytesAvailable() >= count; }));
        return readAll();
    }

    bool GetsClosed() const
    {
        return WaitFor([this] { return state() == UnconnectedState; });
    }
};

/// Collects what other threads report.
class Journal
{
public:
    void Add(const QString& line)
    {
        const std::scoped_lock lock(m_mutex);
        m_lines.push_back(line.toStdString());
    }

    int Count(const std::string& line) const
    {
        const std::scoped_lock lock(m_mutex);
        return static_cast<int>(std::ranges::count(m_lines, line));
    }

    bool Gets(const std::string& line, int times = 1) const
    {
        return WaitFor([&] { return Count(line) >= times; });
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

}  // namespace vexo
