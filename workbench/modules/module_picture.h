#pragma once

#include "core/device/controller_model.h"
#include "workbench/modules/module_display.h"
#include "workbench/modules/module_layout.h"

#include <bitset>

namespace vexo {

/// The picture of a controller or of one of its extension modules. The kinds differ only in their layout.
class CPlcGraphObj
{
public:
    static constexpr int kNothingHit = -1;
    static constexpr int kFirstOutputHitCode = 20;

    /// Index 0 is the controller itself. Null when no kind of module has those terminals.
    static const ModuleLayout* FindLayout(int moduleIndex, IoCount terminals);

    CPlcGraphObj(const ModuleLayout& layout, int moduleIndex, IoCount terminals);

    int GetModuleIndex() const { return m_moduleIndex; }
    IoCount GetTerminals() const { return m_terminals; }
    QRect GetPictureRect() const { return {m_corner, QSize(m_layout->width, ModuleLayout::kHeight)}; }
    void MoveTo(QPoint corner) { m_corner = corner; }
    void SetCaption(const QString& caption) { m_caption = caption; }

    /// Switches the power on, or off and the display blank.
    void Start();
    void Stop();
    /// A picture that is not enabled shows no points and no display content.
    void SetEnabled(bool enabled) { m_isEnabled = enabled; }
    void SetConnected(bool connected) { m_isConnected = connected; }
    void SetInputValue(int index, bool on);
    void SetOutputValue(int index, bool on);
    /// The `ModuleKey`s to show pressed.
    void SetKeys(int mask) { m_pressedKeys = mask; }
    ModuleDisplay& Display() { return m_display; }

    /// As "IA" and "Q3".
    QString GetInputLabel(int index) const;
    QString GetOutputLabel(int index) const;
    /// The index of an input, or that of an output or a key after the first hit code of those.
    int HitTest(QPoint point) const;
    void Draw(QPainter& painter) const;

private:
    static constexpr int kMaxPoints = 64;

    void DrawPower(QPainter& painter) const;
    void DrawInputs(QPainter& painter) const;
    void DrawOutputs(QPainter& painter) const;
    void DrawControllerFront(QPainter& painter) const;
    void DrawPlainFront(QPainter& painter) const;

    const ModuleLayout* m_layout;
    int m_moduleIndex;
    IoCount m_terminals;
    QPoint m_corner;
    QString m_caption;
    bool m_isEnabled = true;
    bool m_isPowered = false;
    bool m_isConnected = false;
    int m_pressedKeys = 0;
    std::bitset<kMaxPoints> m_inputs;
    std::bitset<kMaxPoints> m_outputs;
    ModuleDisplay m_display;
};

}  // namespace vexo
