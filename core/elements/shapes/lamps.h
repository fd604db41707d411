#pragma once

#include "core/elements/plant_element.h"

namespace vexo {

/// A round lamp: in the fore colour while its value is on, else in the back colour.
class Lamp : public PlantElement
{
public:
    void Draw(Painter& painter, const Rect& rect) override;

protected:
    Lamp();

    Color GetLampColor() const { return IsValueOn() ? m_currentColors.fore : m_currentColors.back; }
};

/// The lamp of a digital variable, with an optional ring in the fill colour and a glint in the line colour.
class CDraw3dCircle : public Element<CDraw3dCircle, Lamp>
{
public:
    static constexpr KindInfo kInfo{1006, "CDraw3dCircle", "3DCircle", "3DCircle", "3DCircle"};

    CDraw3dCircle();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    Rect GetPaintBounds(double zoom) const override;

    int GetFrameWidth() const { return m_frameWidth; }
    void SetFrameWidth(int width) { m_frameWidth = width; }
    /// Whether the glint is drawn.
    bool GetShowInternal() const { return m_showInternal; }
    void SetShowInternal(bool show) { m_showInternal = show; }

private:
    enum Flag : size_t { kHasShowInternal = 1 };

    int GetRingWidth() const;

    int32_t m_frameWidth = 1;
    bool m_showInternal = true;
};

/// A lamp that is on while a device communicates. It reads a variable that the project provides for that.
class CDrawCommStatus : public Element<CDrawCommStatus, Lamp>
{
public:
    static constexpr KindInfo kInfo{1047, "CDrawCommStatus", "CommStatus", "CommStatus", "CommStatus"};

    CDrawCommStatus();

    void Serialize(Archive& archive) override;
    int GetVariableCount() const override { return m_deviceId.isEmpty() ? 0 : 1; }
    QString GetVariable(int /*index*/ = 0) const override { return m_linkVariable; }
    bool IsUseVariableValue() const override { return !m_deviceId.isEmpty(); }
    bool UpdateVariableValue(const QString& name, double value) override;

    const QString& GetDeviceID() const { return m_deviceId; }
    void SetDeviceID(const QString& id);

private:
    QString m_deviceId;
    QString m_linkVariable;
};

}  // namespace vexo
