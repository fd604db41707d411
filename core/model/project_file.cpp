#include "core/model/project.h"

#include "core/model/older_project.h"
#include "core/platform/files.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"

#include <QFileInfo>

namespace vexo {
namespace {

constexpr auto kFilter = "vexoDraftor Project Files(*.vxpj);;All file(*)";

bool Refuse(const QString& text)
{
    ShowError(text, "ERR");
    return false;
}

QString DamageText(const QString& path, const QString& reason)
{
    return QString("The project file %1 is damaged: %2.").arg(path, reason);
}

}  // namespace

ProjectFormat CProjectObj::GetProjectFileVersion(const QString& path)
{
    return FormatOfProjectFile(ReadFile(path).value_or(QByteArray()));
}

bool CProjectObj::Load(const QString& path)
{
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): `path` may be the project's own
    const QString source = path;
    RemoveAll();
    SetModified(false);
    m_path.clear();  // or the next save would put the emptied project in place of the one before
    if (!QFileInfo::exists(source))
        return false;

    QString error;
    const std::optional<QByteArray> bytes = ReadFile(source, &error);
    if (!bytes)
        return Refuse(QString("The project file %1 cannot be read: %2.").arg(source, error));
    switch (FormatOfProjectFile(*bytes)) {
    case ProjectFormat::Current:
        return Load_V2(source, *bytes);
    case ProjectFormat::Older:
        return Load_V1(source, *bytes);
    default:
        return Refuse("Unknown project file!");
    }
}

bool CProjectObj::Load(Archive& archive)
{
    RemoveAll();
    ProjectContent content;
    content.Serialize(archive);
    m_content = std::move(content);
    SetModified(false);
    return !IsProjectEmpty();
}

bool CProjectObj::Load_V2(const QString& path, const QByteArray& bytes)
{
    try {
        Archive archive(bytes, ProjectClasses());
        Load(archive);
    } catch (const ArchiveError& error) {
        return Refuse(DamageText(path, error.Reason()));
    }
    m_path = path;
    InitAfterLoad();
    return true;
}

bool CProjectObj::Load_V1(const QString& path, const QByteArray& bytes)
{
    OlderProject older = ReadOlderProject(bytes);
    const bool isDamaged = !older.damage.isEmpty();
    if (isDamaged && older.content.IsEmpty())
        return Refuse(DamageText(path, older.damage));

    m_content = std::move(older.content);
    InitAfterLoad();
    SetModified(older.isCompleted || isDamaged);
    if (isDamaged) {
        // The project gets no path, so the file stays for a rescue unless the user picks it to be replaced.
        ShowWarning(DamageText(path, older.damage) + "\nOnly what came before the damage was loaded.", "ERR");
    } else {
        m_path = path;
    }
    return true;
}

void CProjectObj::InitAfterLoad()
{
    const FolderSnapshot pictureFolders;
    SetAppPathToEntity();
    SetDeviceToVariables();
}

bool CProjectObj::Store(const QString& path)
{
    if (path.isEmpty())
        return IsProjectEmpty() ? false : Refuse("the filename is empty!");

    QString error;
    if (!SaveFile(path, StoreRecord(m_content), &error))
        return Refuse(QString("The project cannot be saved as %1: %2.").arg(path, error));
    SetModified(false);
    return true;
}

QString CProjectObj::ChooseProjectFile(const QString& programFolder)
{
    return ChooseFileToOpen("Open project", ResolvePath(programFolder, "Project"), kFilter);
}

bool CProjectObj::OnProjectOpen()
{
    const QString path = ChooseProjectFile(m_appPath);
    return !path.isEmpty() && Load(path);
}

bool CProjectObj::OnProjectSave()
{
    return m_path.isEmpty() ? OnProjectSaveAs() : Store();
}

bool CProjectObj::OnProjectSaveAs()
{
    const QString proposed = m_path.isEmpty() ? ResolvePath(m_appPath, "Project/111.vxpj") : m_path;
    const QString path = ChooseFileToSave("Save project", proposed, kFilter, "vxpj");
    if (path.isEmpty() || !Store(path))
        return false;
    m_path = path;
    return true;
}

bool CProjectObj::OnProjectClose()
{
    return IsProjectEmpty() || OnProjectSave();
}

bool CProjectObj::OnProjectNew()
{
    if (!OnProjectClose())
        return false;
    RemoveAll();
    Initialize();
    m_path.clear();
    return true;
}

}  // namespace vexo
