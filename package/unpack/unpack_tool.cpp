#include "package/unpack/unpack_tool.h"

#include "package/format/installer_package.h"
#include "package/format/interruption.h"
#include "package/unpack/inno_package.h"
#include "package/unpack/listing.h"
#include "package/unpack/selection.h"
#include "package/unpack/target_folder.h"
#include "package/unpack/unpack_options.h"

#include <QTextStream>

namespace vexo {

namespace {

using Command = UnpackOptions::Command;

std::unique_ptr<Package> OpenPackage(const QString& path, const UnpackOptions& options)
{
    auto file = std::make_unique<QFile>(path);
    if (!QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly))
        throw PackageError{PackageError::Kind::MissingFile, path};
    if (IsInstaller(*file))
        return std::make_unique<InstallerPackage>(std::move(file));
    return std::make_unique<InnoPackage>(path, options);
}

QString Explain(const PackageError& error, const StringTable& texts)
{
    const auto withDetail = [&](TextId id) {
        return QString("; %1: %2 %3").arg(texts[TextId::Error], texts[id], error.detail).trimmed();
    };
    switch (error.kind) {
    case PackageError::Kind::MissingFile:
        return texts[TextId::FileNotFound] + ' ' + error.detail;
    case PackageError::Kind::Unsupported:
        return withDetail(TextId::PackageUnsupported);
    case PackageError::Kind::Damaged:
        return withDetail(TextId::PackageDamaged);
    case PackageError::Kind::UnsafeName:
        return withDetail(TextId::UnsafeName);
    case PackageError::Kind::WrongPassword:
        return withDetail(TextId::WrongPassword);
    case PackageError::Kind::CannotWrite:
        return withDetail(TextId::CannotWrite);
    case PackageError::Kind::Interrupted:
        return withDetail(TextId::Interrupted);
    }
    return {};
}

/// One command, carried out on one package.
class UnpackJob
{
public:
    UnpackJob(const UnpackOptions& options, const StringTable& texts, QTextStream& out)
        : m_options(options)
        , m_texts(texts)
        , m_out(out)
        , m_currentFolder(options.currentFolder)
        , m_selection(options.selectors, m_currentFolder)
        , m_package(OpenPackage(m_currentFolder.absoluteFilePath(options.package), options))
    {}

    void Run()
    {
        // This pass checks every name, so a hostile package is refused before anything is written.
        QList<PackageEntry> entries;
        VisitSelected([&](const PackageEntry& entry, const Package::ContentReader&) { entries << entry; });
        RequireMatches(entries);

        if (m_options.command == Command::Describe)
            Describe(entries.size());
        else if (m_options.command == Command::List)
            m_out << FormatListing(entries, m_texts);
        else
            Extract();
    }

    /// After a failure: takes back what an extraction had written, and names it.
    void RemoveWritten()
    {
        if (!m_target)
            return;
        for (const QString& name : m_target->RemoveWritten())
            m_out << "; " << m_texts[TextId::Removed] << ' ' << name << '\n';
        m_out.flush();
    }

private:
    void VisitSelected(const Package::Visitor& visitor)
    {
        m_package->Visit([&](PackageEntry entry, const Package::ContentReader& read) {
            ThrowIfInterrupted();
            if (entry.path == kScriptEntry)
                entry.path = m_texts[TextId::ScriptName];
            const bool hidden = entry.path.startsWith(kEmbeddedFolder) && !m_options.withEmbedded;
            if (!hidden && m_selection.Contains(entry.path))
                visitor(entry, read);
        });
    }

    void RequireMatches(const QList<PackageEntry>& entries) const
    {
        QStringList paths;
        for (const PackageEntry& entry : entries)
            paths << entry.path;
        if (const QStringList unmatched = m_selection.Unmatched(paths); !unmatched.isEmpty())
            throw PackageError{PackageError::Kind::MissingFile, unmatched.join(", ")};
    }

    void Describe(qsizetype fileCount)
    {
        for (const auto& [key, value] : m_package->Properties())
            m_out << key << ": " << value << '\n';
        m_out << m_texts[TextId::FileCount] << ": " << fileCount << '\n';
    }

    void Extract()
    {
        m_target.emplace(m_currentFolder.absoluteFilePath(m_options.targetFolder));
        const bool flat = m_options.command == Command::ExtractFlat;
        QSet<QString> written;
        VisitSelected([&](const PackageEntry& entry, const Package::ContentReader& read) {
            const QString name = flat ? entry.path.section('/', -1) : entry.path;
            const bool replaces = m_target->Contains(name);
            if (written.contains(name) || (!m_options.overwrite && replaces)) {
                m_out << "; " << m_texts[TextId::Kept] << ' ' << name << Qt::endl;
                return;
            }
            m_target->Write(name, entry, read);
            written << name;
            if (!m_options.quiet)
                m_out << '#' << written.size() << ' ' << entry.path << Qt::endl;
            // A replaced file keeps its new content after a failure, so its owner must hear of it, even in
            // quiet.
            if (replaces)
                m_out << "; " << m_texts[TextId::Replaced] << ' ' << name << Qt::endl;
        });
    }

    const UnpackOptions& m_options;
    const StringTable& m_texts;
    QTextStream& m_out;
    QDir m_currentFolder;
    Selection m_selection;
    std::unique_ptr<Package> m_package;
    std::optional<TargetFolder> m_target;
};

}  // namespace

UnpackExit RunUnpackTool(const QStringList& arguments, const QString& programFolder, QTextStream& out)
{
    const UnpackOptions options = ParseUnpackOptions(arguments);
    const StringTable texts = StringTable::LoadNearest(programFolder, options.languageId, kChineseLanguage);
    out << "; innounp 1.0, " << texts[TextId::ToolPurpose] << Qt::endl;

    if (options.package.isEmpty() || !options.unknownSwitches.isEmpty()) {
        for (const QString& unknown : options.unknownSwitches)
            out << "; " << texts[TextId::Error] << ": " << unknown << '\n';
        out << texts[TextId::Usage] << ' ' << texts[TextId::ToolSwitches] << Qt::endl;
        const bool askedForHelp = options.command == Command::Describe && options.unknownSwitches.isEmpty();
        return askedForHelp ? UnpackExit::Success : UnpackExit::Usage;
    }

    std::optional<UnpackJob> job;
    try {
        job.emplace(options, texts, out);
        job->Run();
        return UnpackExit::Success;
    } catch (const PackageError& error) {
        out << Explain(error, texts) << Qt::endl;
        if (job)
            job->RemoveWritten();
        return error.kind == PackageError::Kind::WrongPassword ? UnpackExit::WrongPassword
                                                               : UnpackExit::Failure;
    }
}

}  // namespace vexo
