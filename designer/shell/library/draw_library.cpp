#include "designer/shell/library/draw_library.h"

#include "core/diagram/element_kinds.h"
#include "core/forms/form_dialog.h"
#include "core/platform/files.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"

#include <QDir>

namespace vexo::designer {
namespace {

constexpr auto kFolder = "DrawLib";
constexpr QLatin1String kSuffix(".dlb");

}  // namespace

QStringList CLibraryContainer::ListNames()
{
    QStringList names = QDir(ProgramPath(kFolder)).entryList({'*' + kSuffix}, QDir::Files | QDir::Hidden);
    for (QString& name : names)
        name.chop(kSuffix.size());
    return names;
}

std::optional<QString> CLibraryContainer::GetPath(const QString& name)
{
    return IsBareFileName(name) ? ResolveInside(ProgramPath(kFolder), name + kSuffix) : std::nullopt;
}

void CLibraryContainer::Serialize(Archive& archive)
{
    archive.Transfer(m_header);
    CDiagramEntityContainer::Serialize(archive);
}

void CLibraryContainer::Load(const QString& name)
{
    Clear();
    m_header.fill(kHeaderFill);
    m_loadedBytes.reset();
    m_loadError.clear();
    m_path = GetPath(name).value_or(QString());
    if (QFileInfo::exists(m_path))
        LoadFile();
    for (const auto& element : GetData()) {
        element->SelectAlone(false);
        element->SetOnlyShow(true);
        element->SetAppPath(GetProgramFolder());
    }
}

void CLibraryContainer::LoadFile()
{
    m_loadedBytes = ReadFile(m_path, &m_loadError);
    try {
        if (m_loadedBytes)
            LoadRecord(*this, *m_loadedBytes, ElementClasses());
    } catch (const ArchiveError& error) {
        Clear();
        m_loadError = error.Reason();
    }
}

bool CLibraryContainer::IsOutOfDate() const
{
    return ReadFile(m_path) != m_loadedBytes;
}

bool CLibraryContainer::Save()
{
    QString error = QObject::tr("its file did not load, and is left as it is");
    if (m_loadError.isEmpty()) {
        QDir().mkpath(ProgramPath(kFolder));
        if (SaveFile(m_path, StoreRecord(*this), &error))
            return true;
    }
    ShowError(QObject::tr("The library %1 cannot be saved: %2.").arg(m_path, error), kRefusalCaption);
    return false;
}

}  // namespace vexo::designer
