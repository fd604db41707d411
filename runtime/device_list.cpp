#include "runtime/device_list.h"

#include "core/platform/ini.h"
#include "core/platform/paths.h"
#include "core/platform/text.h"

namespace vexo::station {
namespace {

const QString kCountSection = QStringLiteral("Default");
const QString kCountKey = QStringLiteral("Device_Count");
const QString kIdKey = QStringLiteral("ID");

QString SectionOf(int number)
{
    return QString("Device_%1").arg(number);
}

void TransferFlag(CIni& ini, bool loading, bool& flag, const QString& key)
{
    QString word = flag ? "yes" : "no";
    ini.SerGet(loading, word, key);
    flag = EqualsNoCase(word, u"yes");
}

/// Loads or stores the keys of the present section that follow the id.
void TransferEntry(CIni& ini, bool loading, bool& isUsed, DEVICEPARAM& params)
{
    TransferFlag(ini, loading, isUsed, "USE");
    ini.SerGet(loading, params.name, "NAME");
    ini.SerGet(loading, params.address, "ADDR");
    ini.SerGet(loading, params.port, "PORT");
    ini.SerGet(loading, params.baudRate, "BPS");
    ini.SerGet(loading, params.kind, "COMMTYPE");
    ini.SerGet(loading, params.protocol, "PROTOCOL");
    TransferFlag(ini, loading, params.useDomain, "ISDOMAIN");
    ini.SerGet(loading, params.domainName, "DOMAIN");
    ini.SerGet(loading, params.ipAddress, "IP");
    ini.SerGet(loading, params.model, "MODEL");
    TransferFlag(ini, loading, params.specifiedSpeed, "COMMUSER");
    ini.SerGet(loading, params.period, "COMMTIME");
    int unit = static_cast<int>(params.periodUnit);
    ini.SerGet(loading, unit, "COMMUNIT");
    params.periodUnit = static_cast<PeriodUnit>(unit);
    for (size_t index = 0; index < params.extensions.size(); ++index)
        TransferFlag(ini, loading, params.extensions[index], QString("Ext_%1").arg(index + 1));
}

/// Whether the section already gives the device exactly its present settings, however it words them.
bool SaysAlready(CIni& ini, int number, const CVexoDeviceV2Obj& device)
{
    if (ini.GetString(kIdKey, {}, SectionOf(number)) != device.GetOnlyOneID())
        return false;
    bool isUsed = false;
    DEVICEPARAM params = device.GetParams();
    TransferEntry(ini, true, isUsed, params);
    CVexoDeviceV2Obj listed;
    listed.SetParams(params);
    return isUsed == device.IsUse() && listed.GetParams() == device.GetParams();
}

/// Leaves a section that says it already as it stands, so that a device that nobody changed keeps its lines.
void DeviceList_Write(CIni& ini, int number, const CVexoDeviceV2Obj& device)
{
    if (SaysAlready(ini, number, device))
        return;
    ini.WriteString(kIdKey, device.GetOnlyOneID(), SectionOf(number));
    bool isUsed = device.IsUse();
    DEVICEPARAM params = device.GetParams();
    TransferEntry(ini, false, isUsed, params);
}

}  // namespace

QString GetDeviceListPath()
{
    return ProgramPath("vexoRunstage_device.ini");
}

void DeviceList_Read(const DeviceList& devices)
{
    CIni ini(GetDeviceListPath(), kCountSection);
    // A damaged count must not keep the station from starting.
    constexpr int kMostEntries = 65'535;
    const int count = std::min(ini.GetInt(kCountKey), kMostEntries);
    for (int number = 1; number <= count; ++number) {
        CVexoDeviceV2Obj* device =
            DeviceList_FindDevice(devices, ini.GetString(kIdKey, {}, SectionOf(number)));
        if (!device)
            continue;
        bool isUsed = false;
        DEVICEPARAM params = device->GetParams();
        TransferEntry(ini, true, isUsed, params);
        device->SetParams(params);
        device->SetUse(isUsed);
    }
}

bool DeviceList_WriteAll(const DeviceList& devices)
{
    CIni ini(GetDeviceListPath(), kCountSection);
    return ini.WriteTogether([&] {
        ini.WriteInt(kCountKey, static_cast<int>(devices.size()));
        int number = 0;
        for (const auto& device : devices)
            DeviceList_Write(ini, ++number, *device);
    });
}

CVexoDeviceV2Obj* DeviceList_FindDevice(const DeviceList& devices, const QString& uniqueId)
{
    for (const auto& device : devices) {
        if (device->FromOnlyOneID(uniqueId))
            return device.get();
    }
    return nullptr;
}

}  // namespace vexo::station
