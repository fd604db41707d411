#include "runtime/device_list.h"
#include "tests/support/test_support.h"

#include <QDir>

namespace vexo::station {
namespace {

DeviceList MakeDevices(const QStringList& ids)
{
    DeviceList devices;
    for (const QString& id : ids) {
        auto& device = devices.emplace_back(std::make_unique<CVexoDeviceV2Obj>());
        device->SetOnlyOneID(id);
        device->SetParams({.name = "As designed", .timeout = 700});
    }
    return devices;
}

TEST(DeviceList, RestoresEverySettingByIdButNotTheTimeOut)
{
    const ScratchProgramFolder folder;
    DEVICEPARAM changed{"Boiler",     7,    502,           57600,      kKindNet,
                        "Modbus-TCP", true, "plc.example", "10.0.0.9", "JRX-26"};
    changed.extensions[31] = true;
    changed.specifiedSpeed = true;
    changed.period = 2.5F;
    changed.periodUnit = PeriodUnit::Minute;
    const DeviceList written = MakeDevices({"a", "b"});
    written[1]->SetParams(changed);
    written[1]->SetUse(false);
    ASSERT_TRUE(DeviceList_WriteAll(written));

    const DeviceList read = MakeDevices({"b", "unlisted", "a"});
    DeviceList_Read(read);
    changed.timeout = 700;
    EXPECT_EQ(read[0]->GetParams(), changed);
    EXPECT_FALSE(read[0]->IsUse());
    EXPECT_EQ(read[1]->GetDeviceName(), "As designed");
    EXPECT_EQ(read[2]->GetParams(), written[0]->GetParams());
    EXPECT_TRUE(read[2]->IsUse());
}

TEST(DeviceList, ReadsAHandWrittenFile)
{
    const ScratchProgramFolder folder;
    folder.Write("vexoRunstage_device.ini",
                 "[Default]\nDevice_Count=4\n"
                 "[Device_1]\nID=a\nUSE=no\nADDR=1\nPORT=9\n"
                 "[Device_2]\nID=unknown\n"
                 "[Device_3]\nID=a\nUSE=YES\nNAME=Later\nADDR=3\nBPS=19200\nCOMMTYPE=RS485\n"
                 "PROTOCOL=P\nISDOMAIN=yes\nDOMAIN=d\nIP=i\nMODEL=m\nCOMMUSER=yes\n"
                 "COMMTIME=1.5\nCOMMUNIT=3\nExt_2=yes\n"
                 "[Device_4]\nID=b\nUSE=1\nCOMMTYPE=RS232\n"
                 "[Device_5]\nID=c\nNAME=Beyond the count\n");
    const DeviceList devices = MakeDevices({"a", "b", "c"});
    DeviceList_Read(devices);

    const DEVICEPARAM later{"Later", 3,   0,   19200,         "RS485", "P",  true,
                            "d",     "i", "m", {false, true}, true,    1.5F, PeriodUnit::Hour,
                            700};
    EXPECT_EQ(devices[0]->GetParams(), later);
    EXPECT_TRUE(devices[0]->IsUse());
    EXPECT_FALSE(devices[1]->IsUse());
    EXPECT_EQ(devices[1]->GetDeviceName(), FormatDeviceName(devices[1]->GetParams()));
    EXPECT_EQ(devices[2]->GetDeviceName(), "As designed");
}

TEST(DeviceList, TellsWhenItCannotBeWritten)
{
    const ScratchProgramFolder folder;
    QFile::remove(GetDeviceListPath());
    ASSERT_TRUE(QDir().mkdir(GetDeviceListPath()));
    EXPECT_FALSE(DeviceList_WriteAll(MakeDevices({"a"})));
}

}  // namespace
}  // namespace vexo::station
