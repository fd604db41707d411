#pragma once

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

    /// Only root may mount one.
    static bool IsPossible();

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

inline constexpr char kNoSmallDisk[] =
    "No small disk can be made without root, so the full disk is not tried.";

}  // namespace vexo

/// Ends a test that needs a small disk where none can be made, and says so. Under CI, which runs as root so
/// that the full-disk cases are tried, it fails instead.
#define VEXO_SKIP_WITHOUT_SMALL_DISK()                                                                       \
    do {                                                                                                     \
        if (!::vexo::SmallDisk::IsPossible()) {                                                              \
            if (qEnvironmentVariableIsSet("CI"))                                                             \
                FAIL() << ::vexo::kNoSmallDisk;                                                              \
            GTEST_SKIP() << ::vexo::kNoSmallDisk;                                                            \
        }                                                                                                    \
    } while (false)
