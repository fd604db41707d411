#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace vexo {

inline constexpr char kInstallerSuffix[] = ".run";
/// Where the entries of a package lie: files to install, files that only the installer shows, the script.
inline constexpr char kApplicationFolder[] = "{app}/";
inline constexpr char kEmbeddedFolder[] = "embedded/";
inline constexpr char kScriptEntry[] = "install_script.iss";

/// Thrown when a package cannot be read or unpacked.
struct PackageError {
    enum class Kind {
        MissingFile,
        Unsupported,
        Damaged,
        UnsafeName,
        WrongPassword,
        CannotWrite,
        Interrupted
    };

    Kind kind;
    QString detail;
};

/// One regular file in a package.
struct PackageEntry {
    QString path;
    qint64 size = 0;
    QDateTime modified;
    bool executable = false;
};

/// What a package says about itself, as pairs such as "AppVersion" and "1.0.0.0".
using PackageProperties = QList<std::pair<QString, QString>>;

/// An opened setup package of any kind.
class Package
{
public:
    /// Gives the next piece of an entry's content, and an empty one at its end.
    using ContentReader = std::function<QByteArray()>;
    using Visitor = std::function<void(const PackageEntry&, const ContentReader&)>;

    virtual ~Package() = default;

    virtual PackageProperties Properties() const = 0;
    /// Goes through the entries in order. Each path that the visitor sees has passed IsSafeEntryPath.
    virtual void Visit(const Visitor& visitor) = 0;
};

/// Whether a path stays below the folder it is joined to, and fits on one line of a listing.
bool IsSafeEntryPath(const QString& path);

/// The text with each control character replaced by "?", fit to be shown on a terminal.
QString Printable(QString text);

}  // namespace vexo
