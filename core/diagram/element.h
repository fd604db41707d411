#pragma once

#include "core/diagram/entity.h"

namespace vexo {

/// Stands between a kind and its base class, and gives it `ClassName`, `Clone`, `Copy` and its first texts.
/// Copying takes every member of `Kind` that is not `Uncopied`. README.md shows a whole kind.
///
///     class CDrawValve : public Element<CDrawValve, CFlowchartEntity>
///     {
///     public:
///         static constexpr KindInfo kInfo{1035, "CDrawValve", "VALVE", "VALVE", "Valve"};
template <class Kind, class Base>
class Element : public Base
{
public:
    std::string_view ClassName() const override { return Kind::kInfo.className; }

protected:
    Element()
    {
        static_assert(Kind::kInfo.className != Base::kInfo.className, "a kind declares its own kInfo");
        this->ApplyKindInfo(Kind::kInfo);
    }

    void AssignFrom(const CDiagramEntity& source) override
    {
        if (const auto* same = dynamic_cast<const Kind*>(&source))
            static_cast<Kind&>(*this) = *same;
        else
            Base::AssignFrom(source);
    }

private:
    std::unique_ptr<CDiagramEntity> CreateSameKind() const override { return std::make_unique<Kind>(); }
};

/// `Clone` for a caller that knows the kind.
template <class Kind>
std::unique_ptr<Kind> CloneOf(const Kind& element)
{
    return std::unique_ptr<Kind>(static_cast<Kind*>(element.Clone().release()));
}

}  // namespace vexo
