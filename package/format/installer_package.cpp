#include "package/format/installer_package.h"

#include "package/format/sha256.h"

#include <QIODevice>
#include <QSet>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <optional>

namespace vexo {

namespace {

constexpr qsizetype kPieceSize = 64 * 1024;
constexpr qint64 kLatestTime = 253402128000;  // The end of the year 9999: listings show four digits.

PackageEntry Describe(archive_entry* stored)
{
    const QByteArray storedPath = archive_entry_pathname(stored);
    const QString path = QString::fromUtf8(storedPath);
    // A sparse entry could fill the disk from a few bytes. A name that is not UTF-8 would be written here
    // under another name than the installer gives it.
    const bool isPlainFile = archive_entry_filetype(stored) == AE_IFREG && !archive_entry_hardlink(stored) &&
                             archive_entry_sparse_count(stored) == 0;
    if (!isPlainFile || path.toUtf8() != storedPath || !IsSafeEntryPath(path))
        throw PackageError{PackageError::Kind::UnsafeName, Printable(path)};

    const qint64 modified = std::clamp<qint64>(archive_entry_mtime(stored), 0, kLatestTime);
    return {path, archive_entry_size(stored), QDateTime::fromSecsSinceEpoch(modified),
            (archive_entry_perm(stored) & S_IXUSR) != 0};
}

/// Refuses a name that comes twice, and one that is a file and the folder of another: the installer would
/// place another file than the one that is shown, or none.
class NameCheck
{
public:
    void Add(const QString& path)
    {
        if (m_files.contains(path) || m_folders.contains(path))
            Refuse(path);
        for (qsizetype slash = path.indexOf('/'); slash >= 0; slash = path.indexOf('/', slash + 1)) {
            const QString folder = path.left(slash);
            if (m_files.contains(folder))
                Refuse(folder);
            m_folders.insert(folder);
        }
        m_files.insert(path);
    }

private:
    [[noreturn]] static void Refuse(const QString& path)
    {
        throw PackageError{PackageError::Kind::UnsafeName, path};
    }

    QSet<QString> m_files;
    QSet<QString> m_folders;
};

/// One pass over a gzip-compressed tar archive.
class TarReader
{
public:
    explicit TarReader(QIODevice& device)
        : m_device(device)
    {
        archive_read_support_filter_gzip(m_archive.get());
        archive_read_support_format_tar(m_archive.get());
        if (archive_read_open(m_archive.get(), this, nullptr, Supply, nullptr) != ARCHIVE_OK)
            Fail();
    }

    std::optional<PackageEntry> NextEntry()
    {
        archive_entry* stored = nullptr;
        const int status = archive_read_next_header(m_archive.get(), &stored);
        if (status == ARCHIVE_EOF)
            return {};
        if (status != ARCHIVE_OK)
            Fail();
        return Describe(stored);
    }

    QByteArray NextPiece()
    {
        QByteArray piece(kPieceSize, Qt::Uninitialized);
        const la_ssize_t length = archive_read_data(m_archive.get(), piece.data(), piece.size());
        if (length < 0)
            Fail();
        piece.resize(length);
        return piece;
    }

private:
    static la_ssize_t Supply(archive*, void* context, const void** buffer)
    {
        auto* self = static_cast<TarReader*>(context);
        *buffer = self->m_input.data();
        return self->m_device.read(self->m_input.data(), self->m_input.size());
    }

    [[noreturn]] void Fail() const
    {
        throw PackageError{PackageError::Kind::Damaged, Printable(archive_error_string(m_archive.get()))};
    }

    QIODevice& m_device;
    QByteArray m_input{kPieceSize, Qt::Uninitialized};
    std::unique_ptr<archive, decltype(&archive_read_free)> m_archive{archive_read_new(), archive_read_free};
};

}  // namespace

InstallerPackage::InstallerPackage(std::unique_ptr<QIODevice> device)
    : m_device(std::move(device))
    , m_header(ReadInstallerHeader(*m_device))
{
    SeekPayload();
    if (Sha256OfRest(*m_device) != m_header.payloadSha256)
        throw PackageError{PackageError::Kind::Damaged, {}};
}

InstallerPackage::~InstallerPackage() = default;

void InstallerPackage::Visit(const Visitor& visitor)
{
    SeekPayload();
    TarReader reader(*m_device);
    NameCheck names;
    while (const std::optional<PackageEntry> entry = reader.NextEntry()) {
        names.Add(entry->path);
        visitor(*entry, [&] { return reader.NextPiece(); });
    }
}

void InstallerPackage::SeekPayload()
{
    m_device->seek(m_device->size() - m_header.payloadSize);
}

}  // namespace vexo
