#pragma once

#include "core/device/device_base.h"
#include "core/device/device_link.h"

namespace vexo {

/// Which of a device's blocks hold an item. Any stored value but `Upload` means the read blocks.
enum class ItemSource : int32_t { Scan = 0, Upload = 3 };

/// One controller of the project: its settings and blocks, the commands for it, and what it has reported.
class CVexoDeviceV2Obj : public StoredDevice
{
public:
    static constexpr std::string_view kClassName = "CVexoDeviceV2Obj";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

    CVexoDeviceV2Obj();
    /// Takes the identity, the settings and copies of the blocks, but nothing of a run.
    void Copy(const CVexoDeviceV2Obj& source);
    std::unique_ptr<CVexoDeviceV2Obj> Clone() const;
    void CopyFromV1(const CVexoDeviceObj& source);

    // Settings

    /// An empty name becomes the default name.
    void SetParams(const DEVICEPARAM& params);
    const QString& GetDeviceName() const { return m_params.name; }
    void SetDeviceName(const QString& name) { m_params.name = name; }
    bool FromName(const QString& name) const;
    int GetAddress() const { return m_params.address; }
    void SetAddress(int address);
    bool FromAddress(int address) const { return address > 0 && address == m_params.address; }
    const QString& GetCommunicationParameter() const { return m_link; }
    /// The link text as records carry it, for an index of devices.
    const QByteArray& GetRecordLink() const { return m_recordLink; }
    /// Takes the text whole, or shortened as a record carries it.
    bool FromCommunicationParameter(QByteArrayView link) const;
    bool FromCommunicationParameterAndAddress(const SHAREMEMORYDATA& record) const;
    bool IsSample(const CVexoDeviceV2Obj& other) const { return m_link == other.m_link; }
    DeviceClash IsCommPortAndAddressSame(const CVexoDeviceV2Obj& added) const;

    const QString& GetParamPasswordSet() const { return m_password; }
    void SetParamPasswordSet(const QString& password) { m_password = password; }
    /// Without regard to case. An empty password matches nothing.
    bool CompareParameterPassword(const QString& text) const;

    // Blocks and items

    const std::vector<CDeviceDataObj>& GetDatas() const { return m_readBlocks; }
    const std::vector<CDeviceDataUploadObj>& GetDatas_Upload() const { return m_uploadBlocks; }
    /// Copies of the blocks that hold the item.
    std::vector<CDeviceDataObj> GetDatas(const QString& itemName) const;
    std::vector<CDeviceDataUploadObj> GetDatas_Upload(const QString& itemName) const;
    void SetDatas(std::vector<CDeviceDataObj> blocks);
    void SetDatas_Upload(std::vector<CDeviceDataUploadObj> blocks);
    /// Deletes every block.
    void RemoveAll();

    QStringList GetDataSubNameArray(bool digital) const;
    QStringList GetDataSubNameArray_Upload(bool digital) const;
    /// The item in the first block that holds it, or null.
    ItemHandle FindItem(const QString& itemName, ItemSource source = ItemSource::Scan) const;
    double GetValue(const QString& itemName, ItemSource source = ItemSource::Scan) const;
    /// Gives an item of a read block a value until the next reply. Nothing is sent.
    void SetStartValue(const QString& itemName, double value);
    bool IsDigital(int blockIndex) const;
    bool IsDigitalVariable(const QString& itemName) const;
    /// Whether there is a digital (0), an analog (1) or any (2) read block.
    bool IsHavelVariableByType(int kind) const;

    // Commands for the communication library. Each is empty when there is nothing that may be sent.

    int GetCommandCount() const;
    /// The cyclic command of a read block, as "JRX-12DC-DA-R,1,Get,I,0,0,8,0".
    QString GetCommand(int blockIndex) const;
    /// Whether that read block holds the item.
    bool IsCommandInUse(int blockIndex, const QString& itemName) const;
    bool IsInUse_BlockParam() const { return m_run.hasBlockParamElement; }
    void SetInUse_BlockParam(bool inUse) { m_run.hasBlockParamElement = inUse; }
    QString FormatActionCommand(const QString& itemName, const QString& value, bool invert) const;
    QString FormatBlockParamCommand_Get(int block, int type, int parameter) const;
    QString FormatBlockParamCommand_Set(int block, int type, int parameter, const QString& value) const;
    QString FormatPasswordCommand_Get() const;

    // A run

    /// Forgets the status, the passwords and the bytes of the run before.
    void InitInstance();
    /// Each tells whether the device took what it was offered.
    bool UpdateData(const SHAREMEMORYDATA& record);
    bool UpdateData(RecordKind kind, const QString& uniqueId, const QString& command, QByteArrayView bytes);
    /// Offers the data text of a history row to every block.
    bool UpdateData(const QString& dataText);
    /// Takes a reply for a block that is known to be the one `UpdateData` would find. `isRepeat` tells that
    /// the block shows the bytes already.
    void TakeReply(DeviceBlock& block, QByteArrayView bytes, bool isRepeat)
    {
        m_run.takenBlock = &block;
        m_run.isUpdated = !isRepeat && block.UpdateData(bytes) == BlockUpdate::Changed;
    }
    /// Whether what was taken last changed anything.
    bool IsUpdateData() const { return m_run.isUpdated; }
    /// The block that took the last record, until the blocks change; null when none did, or the record was a
    /// status or a password.
    DeviceBlock* GetTakenBlock() const { return m_run.takenBlock; }
    void SetUpdateData(bool updated) { m_run.isUpdated = updated; }
    bool IsUpdateDataForClient() const;
    /// Counts the ticks in which the device answered; a variable's own value stands until the next one.
    std::uint64_t GetAnswerCount() const { return m_answers; }
    void NoteAnswered();
    /// A variable of the device has taken a value of its own, which its next answer ends.
    void NoteOwnValue() { m_ownValueUntil = m_answers; }
    /// The packet of each block of that source that has something to send.
    QByteArrayList GetUpdateDataForClient(ItemSource source, bool onlyIfChanged);

    const QString& GetCommStatus() const { return m_run.statusText; }
    /// An empty text changes nothing.
    void SetCommStatus(const QString& text);
    void SetCommStatus(int status);
    bool IsCommStatusKnown() const { return m_run.statusText != RunState().statusText; }
    bool IsCommOK() const { return m_run.status == kLinkWorking; }
    bool IsCommStatusChanged() const { return m_run.isStatusChanged; }
    void SetCommStatusChanged(bool changed) { m_run.isStatusChanged = changed; }

    void SavePassword(QByteArrayView reply);
    bool IsParamPasswordRead() const { return m_run.isPasswordRead; }
    const QString& GetParamPasswordRead() const { return m_run.parameterPassword; }
    const QString& GetSecondPasswordRead() const { return m_run.secondPassword; }

    // History

    const QString& GetTableNameInDatabase() const { return m_tableName; }
    void SetTableNameInDatabase(const QString& name) { m_tableName = name; }
    /// The history name of the first block that holds the item.
    QString GetCommandByVariant(const QString& itemName, ItemSource source = ItemSource::Scan) const;
    void SetSaveDatabaseOffset(uint32_t milliseconds) { m_run.savePeriodMs = milliseconds; }
    /// The read blocks that have data and were not saved for that long. Stamp each one when it is saved.
    std::vector<CDeviceDataObj*> GetSaveToDatabaseOnTimer();
    /// On the monotonic clock, when the first read block with data falls due; the largest time when none has
    /// data.
    int64_t GetNextSaveToDatabaseTime() const;

private:
    enum Flag : size_t { kHasTimeout };

    struct RunState {
        uint32_t savePeriodMs = 60'000;
        bool isUpdated = false;
        DeviceBlock* takenBlock = nullptr;
        bool hasBlockParamElement = false;
        int status = 0;
        QString statusText = QStringLiteral("UNKNOWN");
        bool isStatusChanged = false;
        bool isPasswordRead = false;
        QString parameterPassword;
        QString secondPassword;
    };

    void RefreshLink();
    /// Puts the model and the address in front of a command, unless it is empty.
    QString Addressed(const QString& command) const;
    const CDeviceDataObj* ReadBlockAt(int index) const;
    const DeviceBlock* BlockHolding(const QString& itemName, ItemSource source) const;
    std::vector<DeviceBlock*> Blocks(ItemSource source);
    /// The block of a reply whose link and address are the device's, or of an upload.
    DeviceBlock* BlockAnsweredBy(const SHAREMEMORYDATA& record);
    bool TakeStatus(const SHAREMEMORYDATA& record);

    FlagBlock<100> m_flags{kFlagFill, {kHasTimeout}};
    QString m_link;
    QByteArray m_recordLink;
    RunState m_run;
    std::uint64_t m_answers = 0;
    /// The answer count when a variable last took a value of its own.
    std::uint64_t m_ownValueUntil = 0;
};

/// Adds the devices of both formats, their blocks and items, the action, and the history and report records.
void AddDeviceClasses(ClassTable& classes);

}  // namespace vexo
