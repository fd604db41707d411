#pragma once

#include "core/device/block_param.h"
#include "core/dialogelements/dialog_element.h"

namespace vexo {

/// One parameter of one function block of a controller. The defaults stand for "none chosen".
struct BlockAddress {
    int32_t block = -1;  ///< counted from 0
    int32_t type = 0;
    int32_t parameter = -1;  ///< counted from 0
    QString deviceId;

    bool IsComplete() const { return block >= 0 && type > 0 && parameter >= 0; }
    friend bool operator==(const BlockAddress&, const BlockAddress&) = default;
};

/// A button through which the operator reads and changes a parameter of a function block.
class CDiagramBlockParam : public Element<CDiagramBlockParam, DialogElement>
{
public:
    static constexpr KindInfo kInfo{524, "CDiagramBlockParam", "BlockParam", "BlockParam", "BlockParam"};

    CDiagramBlockParam();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override { DrawButtonFace(painter, rect, m_caption); }
    bool IsHaveColor() const override { return false; }
    bool IsDeviceInUse(const QString& deviceId) const override;

    const BlockAddress& GetBlockTypeNo() const { return m_address; }
    /// A click does something only while the address is complete.
    void SetBlockTypeNo(int block, int type, int parameter, const QString& deviceId);

    QString GetCaption() const { return m_caption; }
    void SetCaption(const QString& caption) { m_caption = caption; }
    bool GetBlocktypeAsCaption() const { return m_typeAsCaption; }
    void SetBlocktypeAsCaption(bool asCaption) { m_typeAsCaption = asCaption; }

    /// The element only carries these values; the parameter pages read and write them.
    BLOCKPARAM_DATA& GetBlockParamDataStruct() { return m_values; }
    const BLOCKPARAM_DATA& GetBlockParamDataStruct() const { return m_values; }

private:
    QString m_caption;
    BlockAddress m_address;
    BLOCKPARAM_DATA m_values;
    bool m_typeAsCaption = true;
};

}  // namespace vexo
