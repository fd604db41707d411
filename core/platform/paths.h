#pragma once

#include <QString>

#include <memory>
#include <optional>

// Paths, and the file names that projects and settings hold. Those may use either separator and any case.
namespace vexo {

/// The folder of the running program, where settings, libraries and "Project/" lie. No separator at its end.
QString GetProgramFolder();
/// Lets a test stand another folder in for it; an empty text goes back to the real one.
void SetProgramFolder(const QString& folder);
/// `ResolvePath` from the program folder, as in `ProgramPath("Project/Script")`.
QString ProgramPath(const QString& name);

QString WithForwardSlashes(QString path);
/// Whether the path starts at a root or with a drive letter.
bool IsAbsolutePath(const QString& path);
/// Whether `name` names one entry of a folder: not empty, no separator, neither "." nor "..".
bool IsBareFileName(const QString& name);

/// `name` as seen from `folder`; an absolute name stands for itself. Each part that exists in another case is
/// spelt as on disk. The file need not exist.
QString ResolvePath(const QString& folder, const QString& name);
/// The same for a name that must stay inside `folder`: nothing for one that is empty, absolute or leads out.
std::optional<QString> ResolveInside(const QString& folder, const QString& name);

/// While one lives, `ResolvePath` on its thread looks at each folder at most once, as a project's elements
/// name their pictures in a few folders and a thousand times. What changes on disk meanwhile is not seen, so
/// it lives only as long as one load.
class FolderSnapshot
{
public:
    FolderSnapshot();
    ~FolderSnapshot();
    FolderSnapshot(const FolderSnapshot&) = delete;
    FolderSnapshot& operator=(const FolderSnapshot&) = delete;

private:
    friend struct FolderSnapshotAccess;
    struct Listing;

    std::unique_ptr<Listing> m_listing;
    FolderSnapshot* m_outer;
};

}  // namespace vexo
