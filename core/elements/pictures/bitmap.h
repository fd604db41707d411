#pragma once

#include "core/elements/pictures/picture_element.h"

namespace vexo {

/// A picture, and an alternate that replaces it in a run while a formula holds.
class CDrawBitmap : public Element<CDrawBitmap, PictureElement>
{
public:
    static constexpr KindInfo kInfo{1014, "CDrawBitmap", "BITMAP", "BITMAP", "Bitmap"};

    CDrawBitmap();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    Rect GetPaintBounds(double zoom) const override;
    void SetRuning(bool running) override;

    int GetLogicVariableCount() const override { return 1; }
    QString GetLogicVariable(int /*index*/ = 0) const override { return m_logic; }
    void SetLogicVariable(const QString& formula) override { m_logic = formula; }
    bool UpdateLogicVariableValue(std::span<const double> results) override;

    const QString& GetPictureFile() const { return m_file; }
    void SetPictureFile(const QString& name);
    const QString& GetAlternateFile() const { return m_alternateFile; }
    void SetAlternateFile(const QString& name);
    bool IsLogicEnabled() const { return m_logicEnabled; }
    void SetLogicEnabled(bool enabled) { m_logicEnabled = enabled; }
    /// PNG and JPEG pictures are always stretched, and a GIF that is not the alternate never is.
    bool IsStretch() const { return m_stretch; }
    void SetStretch(bool stretch) { m_stretch = stretch; }
    /// Leaves out the mask colour, and stretches.
    bool GetTransparentEnable() const { return m_transparent; }
    void SetTransparentEnable(bool transparent) { m_transparent = transparent; }
    Color GetColorMask() const { return m_mask; }
    void SetColorMask(Color color) { m_mask = color; }

    /// Puts the name of the picture in lower case and reads the files again.
    void Init_Bitmap();

private:
    QStringList GetPictureNames() const override { return {m_file, m_alternateFile}; }
    size_t GetShownIndex() const override { return ShowsAlternate() ? 1 : 0; }
    bool ShowsAlternate() const { return GetRuning() && m_logicEnabled && m_logicHolds; }

    QString m_file = QStringLiteral("start.bmp");
    QString m_alternateFile;
    bool m_logicEnabled = false;
    QString m_logic;
    bool m_stretch = true;
    bool m_transparent = false;
    Color m_mask = kBlack;
    bool m_logicHolds = false;
};

}  // namespace vexo
