#include "tests/package/support/package_fixtures.h"

#include "core/platform/files.h"
#include "package/format/installer_header.h"
#include "package/format/sha256.h"

#include <QApplication>
#include <QBuffer>
#include <QDirIterator>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <csignal>
#include <memory>

namespace vexo {

ToolResult RunTool(const ToolCommand& command)
{
    ToolRunner runner;
    ToolResult result;
    runner.Start(command, [&](const ToolResult& ended) { result = ended; });
    EXPECT_TRUE(WaitFor([&] { return !runner.IsRunning(); }, 120'000)) << command.LogLine();
    return result;
}

ToolCommand WithFileSizeLimit(const ToolCommand& command)
{
    ToolCommand limited("sh");
    limited.Add("-c").Add("trap '' XFSZ; ulimit -f 64; exec \"$@\"").Add("sh").Add(command.Program());
    for (const QString& argument : command.Arguments())
        limited.Add(argument);
    return limited.InFolder(command.WorkingFolder());
}

Files FilesIn(const QString& folder)
{
    Files files;
    QDirIterator found(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        files.insert(QDir(folder).relativeFilePath(path), ReadFile(path).value());
    }
    return files;
}

QString BuildPackage(const ScratchProgramFolder& folder, const Files& files, const QByteArray& moreLines)
{
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        folder.Write("content/" + file.key(), file.value());
    folder.Write("terms.txt", "Handle with care.\n");
    const QString script = folder.Write("sample.iss", R"([Setup]
AppName=Sample
AppVersion=2.5
DefaultDirName={pf}\vexoPlant\Publish
DefaultGroupName=vexoPlant
OutputDir=out
OutputBaseFilename=sample
LicenseFile=terms.txt
[Files]
Source: content\*; DestDir: {app}; Flags: recursesubdirs
)" + moreLines);
    const ToolResult result = RunTool(ToolCommand(folder.Path("tool/iscc")).AddPath(script));
    EXPECT_TRUE(result.Succeeded()) << result.output;
    return folder.Path("out/sample.run");
}

namespace {

using ArchiveEntry = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

constexpr qsizetype kSparseHole = 64 << 10;

/// A gzip-compressed tar archive that the installer's own tar reads as it reads the compiler's.
class PayloadWriter
{
public:
    /// The GNU format, as the compiler's, or else one that can hold sparse files.
    explicit PayloadWriter(bool sparse)
    {
        archive_write_add_filter_gzip(m_archive.get());
        if (sparse)
            archive_write_set_format_pax_restricted(m_archive.get());
        else
            archive_write_set_format_gnutar(m_archive.get());
        archive_write_open(m_archive.get(), &m_bytes, nullptr, Append, nullptr);
    }

    void Add(archive_entry* entry, QByteArrayView content)
    {
        EXPECT_EQ(archive_write_header(m_archive.get(), entry), ARCHIVE_OK)
            << archive_error_string(m_archive.get());
        // The writer is given a sparse file whole, holes and all, and keeps only what its map lists.
        if (archive_entry_sparse_count(entry) > 0) {
            const QByteArray hole(kSparseHole, '\0');
            archive_write_data(m_archive.get(), hole.data(), hole.size());
        }
        if (!content.isEmpty())
            archive_write_data(m_archive.get(), content.data(), content.size());
    }

    QByteArray Finish()
    {
        archive_write_close(m_archive.get());
        return m_bytes;
    }

private:
    static la_ssize_t Append(archive*, void* bytes, const void* buffer, size_t length)
    {
        static_cast<QByteArray*>(bytes)->append(static_cast<const char*>(buffer),
                                                static_cast<qsizetype>(length));
        return static_cast<la_ssize_t>(length);
    }

    QByteArray m_bytes;
    std::unique_ptr<archive, decltype(&archive_write_free)> m_archive{archive_write_new(),
                                                                      archive_write_free};
};

/// The payload's members, followed by the crafted ones.
QByteArray CraftedPayload(const QByteArray& payload, const QList<CraftedMember>& members)
{
    PayloadWriter writer(std::ranges::any_of(
        members, [](const CraftedMember& member) { return member.kind == CraftedMember::Kind::SparseFile; }));
    const std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(),
                                                                        archive_read_free);
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_format_tar(reader.get());
    archive_read_open_memory(reader.get(), payload.constData(), static_cast<size_t>(payload.size()));
    archive_entry* stored = nullptr;
    while (archive_read_next_header(reader.get(), &stored) == ARCHIVE_OK) {
        QByteArray content(static_cast<qsizetype>(archive_entry_size(stored)), Qt::Uninitialized);
        archive_read_data(reader.get(), content.data(), static_cast<size_t>(content.size()));
        writer.Add(stored, content);
    }

    for (const CraftedMember& member : members) {
        const ArchiveEntry entry(archive_entry_new(), archive_entry_free);
        archive_entry_copy_pathname(entry.get(), member.path.constData());
        archive_entry_set_mtime(entry.get(), QDateTime::currentSecsSinceEpoch(), 0);
        archive_entry_set_perm(entry.get(), static_cast<mode_t>(member.mode));
        // A hard link is a plain file's entry that names another instead of holding bytes.
        const bool isFolder = member.kind == CraftedMember::Kind::Folder;
        const bool isSymbolic = member.kind == CraftedMember::Kind::SymbolicLink;
        archive_entry_set_filetype(entry.get(), isFolder ? AE_IFDIR : isSymbolic ? AE_IFLNK : AE_IFREG);
        if (member.kind == CraftedMember::Kind::File)
            archive_entry_set_size(entry.get(), member.content.size());
        else if (member.kind == CraftedMember::Kind::SparseFile) {
            archive_entry_set_size(entry.get(), kSparseHole + member.content.size());
            archive_entry_sparse_add_entry(entry.get(), kSparseHole, member.content.size());
        } else if (isSymbolic)
            archive_entry_copy_symlink(entry.get(), member.link.constData());
        else if (member.kind == CraftedMember::Kind::HardLink)
            archive_entry_copy_hardlink(entry.get(), member.link.constData());
        writer.Add(entry.get(), member.content);
    }
    return writer.Finish();
}

}  // namespace

QString CraftPackage(const ScratchProgramFolder& folder, const QString& package,
                     const QList<CraftedMember>& members)
{
    const QByteArray bytes = ReadFile(package).value();
    QBuffer original;
    original.setData(bytes);
    original.open(QIODevice::ReadOnly);
    const InstallerHeader header = ReadInstallerHeader(original);
    QByteArray script = bytes.chopped(header.payloadSize);

    QBuffer payload;
    payload.setData(CraftedPayload(bytes.right(header.payloadSize), members));
    payload.open(QIODevice::ReadOnly);
    const QByteArray size = QByteArray::number(payload.size());
    script.replace("PayloadSize=" + QByteArray::number(header.payloadSize), "PayloadSize=" + size)
        .replace("payload_size='" + QByteArray::number(header.payloadSize) + '\'',
                 "payload_size='" + size + '\'')
        .replace(header.payloadSha256, Sha256OfRest(payload));
    const QString crafted = folder.Write("crafted.run", script + payload.data());
    QFile::setPermissions(crafted, QFile::permissions(package));
    return crafted;
}

QString WriteScript(const ScratchProgramFolder& folder, const QString& name, const QByteArray& body)
{
    const QString path = folder.Write(name, "#!/bin/sh\n" + body + '\n');
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

EndlessTool::EndlessTool(const ScratchProgramFolder& folder, const QString& name, const QByteArray& says)
    : m_idFile(WriteScript(folder, name, R"(echo $$ >"$0.id"; echo ')" + says + "'; exec sleep 600") + ".id")
{}

bool EndlessTool::WaitUntilStarted()
{
    return WaitFor([&] {
        m_processId = ReadFile(m_idFile).value_or("").trimmed().toInt();
        return m_processId > 0;
    });
}

bool EndlessTool::IsAlive() const
{
    return m_processId > 0 && kill(m_processId, 0) == 0;
}

void DropFiles(QWidget& target, const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter({}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop({}, Qt::CopyAction, &data, Qt::LeftButton, {});
    if (enter.isAccepted())
        QApplication::sendEvent(&target, &drop);
}

}  // namespace vexo
