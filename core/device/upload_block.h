#pragma once

#include "core/device/device_block.h"
#include "core/device/device_param.h"

namespace vexo {

/// The frames that a controller sends on its own: who sends them, and which registers they carry.
class CDeviceDataUploadObj : public DeviceBlock
{
public:
    using Registers = std::array<GPRSCUSTOMREGISTER, 10>;

    static constexpr std::string_view kClassName = "CDeviceDataUploadObj";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

    /// No register is enabled; the first eight are of the types I, Q, AI, AQ, F, AF, M and AM.
    CDeviceDataUploadObj();

    /// The text by which the sender identifies itself in its frames.
    const QString& GetCommID() const { return m_commId; }
    void SetCommID(const QString& id) { m_commId = id; }
    bool FromCommID(const QString& id) const;

    const Registers& GetData() const { return m_registers; }
    void SetData(const Registers& registers);
    /// Empty for a register that does not exist.
    QString FormatSubDataName(int registerNumber, int point) const;
    /// The first item and the count of each enabled register, as "I001,8;AI001,2".
    QString GetDataString() const;
    bool FromDataString(const QString& text) const;

    bool IsAnsweredBy(const SHAREMEMORYDATA& record) const override;
    /// Takes only a whole frame with this block's sender and registers.
    BlockUpdate UpdateData(QByteArrayView frame) override;

    QString GetCommandToDatabase() const override;

private:
    std::vector<ItemHandle> MakeItems() const override;
    QString NameForClient() const override { return GetCommandToDatabase(); }
    /// The registers with their places in the frame; nothing for a frame that is not this block's.
    std::optional<Registers> Locate(QByteArrayView frame) const;
    void DeriveValues();

    FlagBlock<10> m_flags{kFlagFill};
    QString m_commId;
    Registers m_registers;
    std::array<uint8_t, 50> m_spare{};
};

}  // namespace vexo
