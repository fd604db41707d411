#pragma once

#include "core/diagram/container.h"
#include "core/diagram/element_kinds.h"
#include "tests/support/test_support.h"

namespace vexo {

/// Adds an element of `Kind`; the plain base is a box of any size.
template <class Kind = CDiagramEntity>
Kind& Put(CDiagramEntityContainer& container, const Rect& rect)
{
    auto& element = static_cast<Kind&>(*container.Add(std::make_unique<Kind>()));
    element.SetRect(rect);
    return element;
}

/// Gives every variable the same value.
inline VariableReader Reads(double value)
{
    return [=](const QString&) { return value; };
}

}  // namespace vexo
