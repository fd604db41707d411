#pragma once

#include "core/diagram/flowchart_entity.h"

namespace vexo {

/// The base of gauges, charts and reports: solid to a click, and set up on pages of their own.
class Instrument : public CFlowchartEntity
{
public:
    bool IsHollow() const override { return false; }
    bool IsHaveTitle() const override { return false; }
    bool IsHaveColor() const override { return false; }

protected:
    /// Gives a new element one of its colours, both to keep and to paint with.
    void InitColor(Color ElementColors::*which, Color color)
    {
        m_designColors.*which = color;
        m_currentColors.*which = color;
    }
};

}  // namespace vexo
