#pragma once

#include "core/elements/plant_element.h"

namespace vexo {

/// The base of gauges, charts and reports, which start with colours of their own.
class Instrument : public PlantElement
{
protected:
    /// Gives a new element one of its colours, both to keep and to paint with.
    void InitColor(Color ElementColors::*which, Color color)
    {
        m_designColors.*which = color;
        m_currentColors.*which = color;
    }
};

}  // namespace vexo
