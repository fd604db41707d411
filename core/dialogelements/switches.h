#pragma once

#include "core/dialogelements/dialog_element.h"

// Both switches are on while their truncated value is not 0. They share their texts.
namespace vexo {

/// A rotary switch with a lamp.
class CDiagramSwitchOnOff : public Element<CDiagramSwitchOnOff, DialogElement>
{
public:
    static constexpr KindInfo kInfo{518, "CDiagramSwitchOnOff", "switch", "SwitchOnOff", "switch"};

    void Draw(Painter& painter, const Rect& rect) override;
};

/// A lever that is up when on.
class CDiagramSwitchUpDown : public Element<CDiagramSwitchUpDown, DialogElement>
{
public:
    static constexpr KindInfo kInfo{519, "CDiagramSwitchUpDown", "switch", "SwitchOnOff", "switch"};

    void Draw(Painter& painter, const Rect& rect) override;
};

}  // namespace vexo
