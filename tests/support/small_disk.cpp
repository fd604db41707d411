#include "tests/support/small_disk.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace vexo {
namespace {

/// Larger than the space that backs it, so that the page cache takes what the disk later refuses.
constexpr qint64 kImageBytes = 32 * 1024 * 1024;

}  // namespace

SmallDisk::SmallDisk(Kind kind, qint64 bytes)
    : m_kind(kind)
{
    const QString size = QString("size=%1").arg(bytes);
    const QString pool = m_folder.filePath("pool");
    if (!QDir().mkpath(pool) || !Mount({"-t", "tmpfs", "-o", size, "tmpfs"}, pool))
        return;
    if (kind == Kind::Full)
        return;

    const QString image = pool + "/disk.img";
    const QString root = m_folder.filePath("disk");
    if (QDir().mkpath(root) && Run("truncate", {"-s", QString::number(kImageBytes), image}) &&
        Run("mkfs.ext2", {"-q", "-F", image}))
        Mount({"-o", "loop", image}, root);
}

SmallDisk::~SmallDisk()
{
    while (!m_mounts.isEmpty())
        Run("umount", {m_mounts.takeLast()});
}

QString SmallDisk::Path(const QString& name) const
{
    const QString root = m_folder.filePath(m_kind == Kind::Full ? "pool" : "disk");
    return name.isEmpty() ? root : root + '/' + name;
}

bool SmallDisk::Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool isDone =
        process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!isDone)
        ADD_FAILURE() << "A small disk needs root: " << program.toStdString() << " failed. "
                      << process.readAll().toStdString();
    return isDone;
}

bool SmallDisk::Mount(const QStringList& arguments, const QString& where)
{
    if (!Run("mount", QStringList(arguments) << where))
        return false;
    m_mounts.append(where);
    return true;
}

}  // namespace vexo
