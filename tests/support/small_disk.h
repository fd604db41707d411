#pragma once

#include <QString>
#include <QTemporaryDir>

namespace vexo {

/// A real file system of its own, mounted while the object exists, whose space runs out. It needs root.
class SmallDisk
{
public:
    enum class Kind {
        /// Writing beyond its size fails at once, with "No space left on device".
        Full,
        /// Takes much more than it can hold into the page cache and fails only when that is flushed, as a
        /// disk behind a full storage pool does.
        FailsOnFlush,
    };

    explicit SmallDisk(Kind kind, qint64 bytes = 64 * 1024);
    ~SmallDisk();
    Q_DISABLE_COPY_MOVE(SmallDisk)

    /// Whether it was mounted; the reason is reported to the test when not.
    bool IsMounted() const { return m_mounts.size() == (m_kind == Kind::Full ? 1 : 2); }
    /// Its root folder, empty at first.
    QString Path(const QString& name = {}) const;

private:
    bool Run(const QString& program, const QStringList& arguments);
    bool Mount(const QStringList& arguments, const QString& where);

    Kind m_kind;
    QTemporaryDir m_folder;
    QStringList m_mounts;  ///< innermost last
};

}  // namespace vexo
