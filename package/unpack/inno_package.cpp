#include "package/unpack/inno_package.h"

#include "core/platform/files.h"
#include "package/format/interruption.h"
#include "package/unpack/unpack_options.h"

#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>

namespace vexo {

namespace {

constexpr char kProgram[] = "innoextract";
constexpr int kPollMs = 100;
constexpr qint64 kPieceSize = 256 * 1024;

void RunExtractor(const QStringList& arguments)
{
    QProcess process;
    const auto endProcess = qScopeGuard([&] {
        process.kill();
        process.waitForFinished();
    });
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(kProgram, arguments);
    if (!process.waitForStarted())
        throw PackageError{PackageError::Kind::MissingFile, kProgram};
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(kPollMs))
        ThrowIfInterrupted();

    // Without a password, encrypted files are skipped with no more than a warning.
    const QString messages = Printable(QString::fromUtf8(process.readAll()).simplified());
    if (messages.contains("Incorrect password") || messages.contains("contains encrypted files"))
        throw PackageError{PackageError::Kind::WrongPassword, {}};
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw PackageError{PackageError::Kind::Unsupported, messages};
}

QStringList FilesBelow(const QString& folder)
{
    QStringList paths;
    QDirIterator found(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (found.hasNext())
        paths << found.next().mid(folder.size() + 1);
    paths.sort();
    return paths;
}

}  // namespace

InnoPackage::InnoPackage(const QString& file, const UnpackOptions& options)
{
    if (!m_scratch.isValid())
        throw PackageError{PackageError::Kind::CannotWrite, m_scratch.errorString()};
    RunExtractor(Switches(options) << "--" << file);
}

void InnoPackage::Visit(const Visitor& visitor)
{
    for (const QString& path : FilesBelow(ContentFolder())) {
        if (!IsSafeEntryPath(path))
            throw PackageError{PackageError::Kind::UnsafeName, Printable(path)};
        QFile file(ContentFolder() + '/' + path);
        if (!file.open(QIODevice::ReadOnly))
            throw PackageError{PackageError::Kind::MissingFile, path};
        visitor({path, file.size(), file.fileTime(QFile::FileModificationTime), false}, [&] {
            const QByteArray piece = file.read(kPieceSize);
            if (file.error() != QFile::NoError)
                throw PackageError{PackageError::Kind::Damaged, file.errorString()};
            return piece;
        });
    }
}

QStringList InnoPackage::Switches(const UnpackOptions& options) const
{
    // --test makes a wrong checksum an error; otherwise it is only a warning.
    QStringList switches{"--extract", "--test", "--silent", "--color=0", "--progress=0"};
    switches << "--collisions=rename"
             << "--output-dir" << ContentFolder();
    if (!options.withEmbedded)
        switches << "--exclude-temp";
    if (options.knownVersionsOnly)
        switches << "--no-extract-unknown";
    if (!options.password.isEmpty())
        switches << "--check-password"
                 << "--password-file" << WritePasswordFile(options.password);
    return switches;
}

QString InnoPackage::WritePasswordFile(const QString& password) const
{
    const QString path = m_scratch.filePath("password");
    QString error;
    if (!SaveFile(path, password.toUtf8(), &error))
        throw PackageError{PackageError::Kind::CannotWrite, path + ": " + error};
    return path;
}

}  // namespace vexo
