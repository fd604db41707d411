#include "package/compiler/installer_writer.h"

#include "core/platform/files.h"
#include "package/compiler/setup_script.h"
#include "package/format/interruption.h"
#include "package/format/sha256.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace vexo {

namespace {

constexpr qint64 kPieceSize = 256 * 1024;
constexpr QFile::Permissions kRunnable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                         QFile::ExeOther;

void Require(bool succeeded, const char* action, const QFileDevice& file)
{
    if (!succeeded)
        throw CompileError{QString("Cannot %1 %2: %3").arg(action, file.fileName(), file.errorString())};
}

/// The file is open without a buffer, so that a full disk tells its reason at the write that meets it.
void WriteTo(QFileDevice& file, QByteArrayView bytes)
{
    if (!WriteAll(file.handle(), bytes))
        throw CompileError{QString("Cannot write %1: %2").arg(file.fileName(), SystemError(errno))};
}

void ForEachPiece(QFile& file, const std::function<void(const QByteArray&)>& take)
{
    while (!file.atEnd()) {
        ThrowIfInterrupted();
        const QByteArray piece = file.read(kPieceSize);
        Require(!piece.isEmpty(), "read", file);
        take(piece);
    }
}

/// Writes a gzip-compressed tar archive. The GNU format stores names as bytes, whatever the locale.
class TarWriter
{
public:
    explicit TarWriter(QFile& output)
    {
        archive_write_add_filter_gzip(m_archive.get());
        archive_write_set_format_gnutar(m_archive.get());
        archive_write_set_bytes_in_last_block(m_archive.get(), 1);
        Check(archive_write_open_fd(m_archive.get(), output.handle()) == ARCHIVE_OK);
    }

    void Add(const QString& path, const QString& sourceFile)
    {
        QFile source(sourceFile);
        Require(source.open(QIODevice::ReadOnly), "read", source);
        qint64 remaining = source.size();
        WriteHeader(path, QFileInfo(source), remaining);
        ForEachPiece(source, [&](const QByteArray& piece) {
            Check(archive_write_data(m_archive.get(), piece.constData(), piece.size()) >= 0);
            remaining -= piece.size();
        });
        if (remaining != 0)
            throw CompileError{QString("%1 changed while it was packed.").arg(sourceFile)};
    }

    void Close() { Check(archive_write_close(m_archive.get()) == ARCHIVE_OK); }

private:
    void WriteHeader(const QString& path, const QFileInfo& source, qint64 size)
    {
        const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                                  archive_entry_free);
        archive_entry_copy_pathname(entry.get(), path.toUtf8().constData());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), source.permission(QFile::ExeOwner) ? 0755 : 0644);
        archive_entry_set_size(entry.get(), size);
        archive_entry_set_mtime(entry.get(), source.lastModified().toSecsSinceEpoch(), 0);
        Check(archive_write_header(m_archive.get(), entry.get()) == ARCHIVE_OK);
    }

    void Check(bool succeeded) const
    {
        if (succeeded)
            return;
        QString message = archive_error_string(m_archive.get());
        if (const int code = archive_errno(m_archive.get()); code > 0)
            message += ": " + SystemError(code);
        throw CompileError{"Cannot compress: " + message};
    }

    std::unique_ptr<archive, decltype(&archive_write_free)> m_archive{archive_write_new(),
                                                                      archive_write_free};
};

}  // namespace

void WriteInstaller(const PackagePlan& plan, const std::function<void(const QString&)>& onEntry)
{
    QDir().mkpath(QFileInfo(plan.outputFile).path());
    QSaveFile output(plan.outputFile);
    Require(output.open(QIODevice::WriteOnly | QIODevice::Unbuffered), "write", output);

    // The header holds the payload's size and checksum, so the payload is made first.
    QTemporaryFile payload;
    Require(payload.open(), "write", payload);
    TarWriter tar(payload);
    for (auto source = plan.sources.cbegin(); source != plan.sources.cend(); ++source) {
        onEntry(source.key());
        tar.Add(source.key(), source.value());
    }
    tar.Close();

    payload.seek(0);
    WriteTo(output,
            FormatInstallerHeader({plan.properties, payload.size(), Sha256OfRest(payload)}, plan.steps));
    payload.seek(0);
    ForEachPiece(payload, [&](const QByteArray& piece) { WriteTo(output, piece); });
    Require(output.setPermissions(kRunnable) && output.commit(), "write", output);
}

}  // namespace vexo
