#pragma once

#include "core/device/device_block.h"
#include "core/device/device_param.h"

namespace vexo {

struct Area;

/// A run of registers of one area that is polled, and the commands that read and write it.
class CDeviceDataObj : public DeviceBlock
{
public:
    static constexpr std::string_view kClassName = "CDeviceDataObj";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

    /// The first eight inputs of the controller.
    CDeviceDataObj();
    explicit CDeviceDataObj(const DEVICEDATAITEM& definition);

    const DEVICEDATAITEM& GetData() const { return m_definition; }
    void SetData(const DEVICEDATAITEM& definition);
    bool FromData(const DEVICEDATAITEM& definition) const { return definition == m_definition; }

    /// False for the block that shows the link's status, which is never polled.
    bool IsForComm() const;
    bool IsDigital() const;
    /// True for the areas of 16-bit words; "REG" is neither this nor digital.
    bool IsHavelVariableByType_Analog() const;

    /// As "Get,I,0,0,8,0".
    QString GetCommand() const;
    /// As "Set,Q,0,1,1,0,1". Empty when the item is not a register of this block or the value is not one
    /// finite number. With `invert`, a digital item is sent the opposite of its state and the value is not
    /// looked at.
    QString FormatActionCommand(const QString& itemName, const QString& value, bool invert) const;

    bool IsAnsweredBy(const SHAREMEMORYDATA& record) const override;
    /// What follows the model and the address in the record's command; empty when they are not there.
    static QByteArrayView BlockCommandOf(const SHAREMEMORYDATA& record);
    /// Whether that part of a record's command is this block's read command, which is what answers it.
    bool IsCommand(QByteArrayView blockCommand) const { return blockCommand == QByteArrayView(m_command); }
    BlockUpdate UpdateData(QByteArrayView bytes) override;
    /// Only the status block takes it.
    BlockUpdate UpdateStatus(int status);
    /// Drops the bytes and values of a polled block.
    void ClearDatasForCommError();

    QString GetCommandToDatabase() const override;
    QString GetDataToDatabase() const override;

private:
    std::vector<ItemHandle> MakeItems() const override;
    QString NameForClient() const override { return GetCommand(); }
    void Define(const DEVICEDATAITEM& definition);

    FlagBlock<10> m_flags{kFlagFill};
    DEVICEDATAITEM m_definition;
    const Area* m_area = nullptr;
    QByteArray m_command;
    /// The name in the history, made once: every reply that changes a block saves it.
    QString m_databaseName;
    int m_status = 0;
};

}  // namespace vexo
