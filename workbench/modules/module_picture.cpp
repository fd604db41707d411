#include "workbench/modules/module_picture.h"

#include "workbench/modules/module_art.h"

#include <QPainter>

namespace vexo {
namespace {

using namespace module_art;

constexpr int kAnyCount = -1;
constexpr int kFirstDecimalInput = 14;
constexpr int kSecondTerminalOffset = 19;
constexpr int kSpareTerminalOffset = 37;
constexpr int kLabelHeight = 12;
constexpr int kPlateHeight = 14;

struct ModuleKind {
    bool isController;
    IoCount terminals;
    const ModuleLayout* layout;
};

constexpr ModuleKind kKinds[] = {
    {true, {4, 2}, &kModuleLayout8},           {true, {8, 4}, &kModuleLayout12},
    {true, {12, kAnyCount}, &kModuleLayout18}, {true, {8, 6}, &kModuleLayout26},
    {true, {14, 8}, &kModuleLayout26},         {true, {16, 10}, &kModuleLayout26},
    {false, {4, 4}, &kModuleLayout8},          {false, {8, 8}, &kModuleLayout16},
    {false, {8, 4}, &kModuleLayout16},         {false, {6, 4}, &kModuleLayout16},
};

QString PointLabel(char letter, int number, bool decimal)
{
    return letter + QString::number(number, decimal ? 10 : 16).toUpper();
}

void DrawLabelledLamp(QPainter& painter, const QRect& lamp, const QString& label, bool lit)
{
    DrawLamp(painter, lamp, lit);
    DrawLabel(painter, QRect(lamp.left(), lamp.top() - kLabelHeight - 2, lamp.width(), kLabelHeight), label);
}

}  // namespace

const ModuleLayout* CPlcGraphObj::FindLayout(int moduleIndex, IoCount terminals)
{
    for (const ModuleKind& kind : kKinds) {
        const bool outputsFit =
            kind.terminals.outputs == kAnyCount || kind.terminals.outputs == terminals.outputs;
        if (kind.isController == (moduleIndex == 0) && kind.terminals.inputs == terminals.inputs &&
            outputsFit)
            return kind.layout;
    }
    return nullptr;
}

CPlcGraphObj::CPlcGraphObj(const ModuleLayout& layout, int moduleIndex, IoCount terminals)
    : m_layout(&layout)
    , m_moduleIndex(moduleIndex)
    , m_terminals{std::min(terminals.inputs, kMaxPoints), std::min(terminals.outputs, kMaxPoints)}
{}

void CPlcGraphObj::Start()
{
    m_isEnabled = true;
    m_isPowered = true;
}

void CPlcGraphObj::Stop()
{
    m_isPowered = false;
    m_display.ClearCells();
}

void CPlcGraphObj::SetInputValue(int index, bool on)
{
    if (index >= 0 && index < kMaxPoints)
        m_inputs[index] = on;
}

void CPlcGraphObj::SetOutputValue(int index, bool on)
{
    if (index >= 0 && index < kMaxPoints)
        m_outputs[index] = on;
}

QString CPlcGraphObj::GetInputLabel(int index) const
{
    return PointLabel('I', index + 1, m_layout->countsInDecimal && index + 1 >= kFirstDecimalInput);
}

QString CPlcGraphObj::GetOutputLabel(int index) const
{
    return PointLabel('Q', index + 1, m_layout->countsInDecimal);
}

int CPlcGraphObj::HitTest(QPoint point) const
{
    point -= m_corner;
    for (int i = 0; i < m_terminals.inputs; ++i) {
        if (m_layout->InputLamp(i).contains(point))
            return i;
    }
    for (int i = 0; m_layout->HasDisplay() && i < m_terminals.outputs; ++i) {
        if (m_layout->OutputLamp(i).contains(point))
            return kFirstOutputHitCode + i;
    }
    for (int i = 0; i < std::ssize(m_layout->keys); ++i) {
        if (m_layout->keys[i].rect.contains(point))
            return m_layout->firstKeyHitCode + i;
    }
    return kNothingHit;
}

void CPlcGraphObj::Draw(QPainter& painter) const
{
    painter.save();
    painter.translate(m_corner);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawBody(painter, *m_layout);
    DrawPower(painter);
    DrawInputs(painter);
    DrawOutputs(painter);
    if (m_layout->HasDisplay())
        DrawControllerFront(painter);
    else
        DrawPlainFront(painter);
    painter.restore();
}

void CPlcGraphObj::DrawPower(QPainter& painter) const
{
    DrawLabelledLamp(painter, m_layout->PowerLamp(0), "L+", m_isPowered);
    DrawLabelledLamp(painter, m_layout->PowerLamp(1), "M", m_isPowered);
    if (m_layout->HasDisplay())
        DrawLamp(painter, m_layout->PowerLamp(2), false);
}

void CPlcGraphObj::DrawInputs(QPainter& painter) const
{
    for (int i = 0; i < m_terminals.inputs; ++i)
        DrawLabelledLamp(painter, m_layout->InputLamp(i), GetInputLabel(i), m_isEnabled && m_inputs[i]);
}

void CPlcGraphObj::DrawOutputs(QPainter& painter) const
{
    for (int i = 0; i < m_terminals.outputs; ++i) {
        const bool on = m_isEnabled && m_outputs[i];
        const QRect first = m_layout->OutputLamp(i);
        const QRect second = first.translated(kSecondTerminalOffset, 0);
        DrawLamp(painter, first, on);
        DrawLamp(painter, second, on);

        const bool endsGroup = i + 1 == m_terminals.outputs / 2 || i + 1 == m_terminals.outputs;
        if (!m_layout->HasDisplay() && !endsGroup)
            DrawLamp(painter, first.translated(kSpareTerminalOffset, 0), false);

        DrawContact(painter, first, on);
        const QRect pair = first.united(second);
        DrawLabel(painter, QRect(pair.left() + 2, pair.bottom() + 11, pair.width(), kLabelHeight),
                  GetOutputLabel(i));
    }
}

void CPlcGraphObj::DrawControllerFront(QPainter& painter) const
{
    const QRect& display = m_layout->display;
    DrawNamePlate(painter, QRect(display.left() - 3, display.top() - 6 - kPlateHeight, display.width() + 6,
                                 kPlateHeight));
    ModuleDisplay::DrawGlass(painter, display);
    if (m_isEnabled && m_isPowered)
        m_display.DrawContent(painter, display, m_layout->displayColumns);
    DrawLabel(painter, QRect(display.left(), display.bottom() + 6, display.width(), kLabelHeight), m_caption,
              Qt::AlignLeft);

    for (const KeyPlace& place : m_layout->keys)
        DrawKey(painter, place, (m_pressedKeys & place.key) != 0);
}

void CPlcGraphObj::DrawPlainFront(QPainter& painter) const
{
    constexpr int kMargin = 14;
    DrawLinkLamp(painter, m_layout->linkLamp, m_isConnected && m_isPowered);

    const QRect labelLine(QPoint(kMargin, m_layout->labelEnd.y() - 4),
                          m_layout->labelEnd + QPoint(0, kLabelHeight - 4));
    if (m_moduleIndex > 0) {
        DrawLabel(painter, labelLine, QStringLiteral("Ext.%1").arg(m_moduleIndex), Qt::AlignRight,
                  kLabelHeight);
        return;
    }
    DrawNamePlate(painter, QRect(kMargin, 56, m_layout->width - 2 * kMargin, kPlateHeight));
    DrawLabel(painter, labelLine, m_caption, Qt::AlignLeft);
}

}  // namespace vexo
