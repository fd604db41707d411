#pragma once

#include "core/diagram/container.h"

#include <array>

namespace vexo::designer {

/// The elements of one draw library, and its file "DrawLib/NAME.dlb" in the program folder.
class CLibraryContainer : public CDiagramEntityContainer
{
public:
    /// The libraries that have a file.
    static QStringList ListNames();
    /// Nothing for a name that is no plain file name.
    static std::optional<QString> GetPath(const QString& name);

    CLibraryContainer() { m_header.fill(kHeaderFill); }

    void Serialize(Archive& archive) override;

    /// A library without a file is empty. After a failure it is empty too, and `GetLoadError` says why.
    void Load(const QString& name);
    const QString& GetLoadError() const { return m_loadError; }
    /// Whether the file is no longer what `Load` read, as when another designer has saved it.
    bool IsOutOfDate() const;
    /// Replaces the file in one step, but never one that did not load. Tells the user of a failure.
    bool Save();

private:
    static constexpr uint8_t kHeaderFill = 0xAA;

    void LoadFile();

    std::array<uint8_t, 100> m_header{};
    QString m_path;
    std::optional<QByteArray> m_loadedBytes;
    QString m_loadError;
};

}  // namespace vexo::designer
