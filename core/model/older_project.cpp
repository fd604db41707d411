#include "core/model/older_project.h"

namespace vexo {
namespace {

enum HeaderFlag : size_t {
    kHasUsers = 1,
    kHasProjectSpeed = 2,
    kHasAlarms = 3,
    kHasTwoTexts = 5,
    kHasSavePeriod = 6,
    kDevicesHaveSpeed = 7,
};

/// Reads the older format, and keeps the parts that the current model has no place for until they are
/// converted.
class OlderReader
{
public:
    void Serialize_V1(Archive& archive);
    OlderProject ConvertProjectV1ToV2(const QString& damage);

private:
    void ReadProjectSpeed(Archive& archive);

    ProjectContent m_content;
    std::vector<std::unique_ptr<CViewerObj>> m_viewers;
    std::vector<std::unique_ptr<CVexoDeviceObj>> m_devices;
    DEVICEPARAM m_speed;
};

/// Gives a screen from before there were trend pages the settings of one.
std::unique_ptr<CVexoViewerObj> ToCurrent(std::unique_ptr<CViewerObj> viewer)
{
    if (viewer->ClassName() == CVexoViewerObj::kClassName)
        return std::unique_ptr<CVexoViewerObj>(static_cast<CVexoViewerObj*>(viewer.release()));
    auto current = std::make_unique<CVexoViewerObj>();
    Archive archive(StoreRecord(*viewer), ProjectClasses());
    current->CViewerObj::Serialize(archive);
    return current;
}

void OlderReader::Serialize_V1(Archive& archive)
{
    const FlagBlock<100>& header = m_content.header;
    archive.Transfer(m_content.header, m_content.nextVariableNumber);
    archive.TransferObjects(m_viewers, NullEntries::Drop);
    archive.TransferObjects(m_devices, NullEntries::Drop);
    archive.Transfer(m_content.variables);
    archive.TransferObjects(m_content.scripts, NullEntries::Drop);
    if (header.Announces(kHasUsers))
        archive.TransferObjects(m_content.users, NullEntries::Drop);
    if (header.Announces(kHasProjectSpeed))
        ReadProjectSpeed(archive);
    if (header.Announces(kHasAlarms))
        archive.TransferObjects(m_content.alarms, NullEntries::Drop);
    if (std::array<QString, 2> unused; header.Announces(kHasTwoTexts))
        archive.Transfer(unused);
    if (header.Announces(kHasSavePeriod))
        archive.Transfer(m_content.saveUnit, m_content.saveValue);
}

void OlderReader::ReadProjectSpeed(Archive& archive)
{
    QString unitWord;
    archive.Transfer(m_speed.specifiedSpeed, m_speed.period, unitWord);
    m_speed.periodUnit = PeriodUnitFromWord(unitWord);
}

OlderProject OlderReader::ConvertProjectV1ToV2(const QString& damage)
{
    for (auto& viewer : m_viewers)
        m_content.viewers.push_back(ToCurrent(std::move(viewer)));

    const bool lacksSpeed = !m_content.header.Announces(kDevicesHaveSpeed);
    for (const auto& older : m_devices) {
        if (lacksSpeed)
            older->InitCommSpeedFromProject(m_speed);
        m_content.devices.emplace_back(std::make_unique<CVexoDeviceV2Obj>())->CopyFromV1(*older);
    }

    // Also when the file ends before its users or among them: without a user the project could not be opened.
    const bool lacksUser = m_content.users.empty();
    if (lacksUser)
        m_content.users.push_back(MakeDefaultUser());
    return {std::move(m_content), lacksSpeed || lacksUser, damage};
}

}  // namespace

OlderProject ReadOlderProject(const QByteArray& bytes)
{
    OlderReader reader;
    QString damage;
    try {
        Archive archive(bytes, ProjectClasses());
        reader.Serialize_V1(archive);
    } catch (const ArchiveError& error) {
        damage = error.Reason();
    }
    return reader.ConvertProjectV1ToV2(damage);
}

}  // namespace vexo
