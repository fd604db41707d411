#pragma once

#include "core/diagram/flowchart_entity.h"

namespace vexo {

/// What most plant graphics share: a flag block of their own, and property pages of their own in place of the
/// general ones. It is not a stored class.
class PlantElement : public CFlowchartEntity
{
public:
    void Serialize(Archive& archive) override { SerializeHead(archive); }
    bool IsHollow() const override { return false; }
    bool IsHaveTitle() const override { return false; }
    bool IsHaveColor() const override { return false; }

protected:
    /// Transfers all that precedes the fields of the kind.
    void SerializeHead(Archive& archive, std::initializer_list<size_t> announced = {})
    {
        CFlowchartEntity::Serialize(archive);
        archive.Transfer(m_flags, announced);
    }

    /// The rule of the electrical symbols, for which any positive value is "on".
    bool IsValuePositive() const { return GetRuning() && GetValue() > 0; }

    FlagBlock<100> m_flags{kFlagFill};
};

}  // namespace vexo
