#pragma once

#include "core/device/device.h"
#include "designer/editors/device/list_page.h"
#include "workbench/device_settings/comm_page.h"

#include <QSet>

class QLineEdit;

// The pages of the device sheet that only the designer has. Each writes into its device in `OnOKSub`.
namespace vexo {

/// A list of copies of a device's blocks of one kind.
template <class Block>
class BlockListPage : public ListPage
{
public:
    /// Refuses a block that no longer fits because another model was chosen.
    bool Validate() override
    {
        if (m_modelsUsed == QSet{m_comm.GetModelText()})
            return true;
        for (int row = 0; const Block& block : m_blocks) {
            if (const QString fault = FaultOf(block); !fault.isEmpty())
                return RefuseRecord(row, fault);
            ++row;
        }
        return true;
    }

protected:
    /// `comm` tells which model is chosen at the moment.
    BlockListPage(std::vector<TextGrid::Column> columns, std::vector<Block> blocks, Block newBlock,
                  CVexoDeviceV2Obj& device, const CPropertyDevice_Comm& comm)
        : ListPage(std::move(columns))
        , m_device(device)
        , m_comm(comm)
        , m_blocks(std::move(blocks))
        , m_newBlock(std::move(newBlock))
        , m_modelsUsed{comm.GetModelText()}
    {}

    virtual QStringList TextsOf(const Block& block) const = 0;
    /// Empty when the model that is chosen now has room for the block.
    virtual QString FaultOf(const Block& block) const = 0;
    /// False, with the block as it was, when the user cancels.
    virtual bool EditBlock(Block& block) = 0;

    CVexoDeviceV2Obj& m_device;
    const CPropertyDevice_Comm& m_comm;
    std::vector<Block> m_blocks;

private:
    int RecordCount() const override { return static_cast<int>(m_blocks.size()); }
    QStringList RecordTexts(int row) const override { return TextsOf(m_blocks[static_cast<size_t>(row)]); }
    void EditRecord(int row) override { Edit(m_blocks[static_cast<size_t>(row)]); }
    void RemoveRecord(int row) override { m_blocks.erase(m_blocks.begin() + row); }

    void AddRecord() override
    {
        Block block = m_newBlock;
        if (Edit(block))
            m_blocks.push_back(std::move(block));
    }

    bool Edit(Block& block)
    {
        if (!EditBlock(block))
            return false;
        m_modelsUsed << m_comm.GetModelText();
        return true;
    }

    const Block m_newBlock;
    /// The models for which the blocks were made.
    QSet<QString> m_modelsUsed;
};

/// The blocks that are polled.
class CPropertyDevice_Data : public BlockListPage<CDeviceDataObj>
{
public:
    CPropertyDevice_Data(CVexoDeviceV2Obj& device, const CPropertyDevice_Comm& comm);
    void OnOKSub(bool apply) override;

private:
    QStringList TextsOf(const CDeviceDataObj& block) const override;
    QString FaultOf(const CDeviceDataObj& block) const override;
    bool EditBlock(CDeviceDataObj& block) override;
};

/// The blocks that the controller sends on its own.
class CPropertyDevice_Upload : public BlockListPage<CDeviceDataUploadObj>
{
public:
    CPropertyDevice_Upload(CVexoDeviceV2Obj& device, const CPropertyDevice_Comm& comm);
    void OnOKSub(bool apply) override;

private:
    QStringList TextsOf(const CDeviceDataUploadObj& block) const override;
    QString FaultOf(const CDeviceDataUploadObj& block) const override;
    bool EditBlock(CDeviceDataUploadObj& block) override;
};

/// The controller's parameter password, kept so that nobody is asked for it during a run.
class CPropertyDevice_Password : public CDiagramPage
{
    Q_OBJECT

public:
    explicit CPropertyDevice_Password(CVexoDeviceV2Obj& device);

    void OnOKSub(bool apply) override;

private:
    CVexoDeviceV2Obj& m_device;
    QLineEdit* m_password;
};

}  // namespace vexo
