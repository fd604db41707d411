#pragma once

#include "core/dialogelements/dialog_element.h"
#include "core/platform/picture.h"

// The elements that show a file from the folder "Bitmap". A missing or damaged file shows nothing.
namespace vexo {

/// A picture that is turned by an angle and stretched to the element.
class CDiagramBitmap : public Element<CDiagramBitmap, DialogElement>
{
public:
    static constexpr KindInfo kInfo{500, "CDiagramBitmap", "bitmap", "Bitmap", "bitmap"};

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    void SetAppPath(const QString& path) override;

    QString GetBitmapFileName() const { return m_fileName; }
    /// An empty name changes nothing.
    void SetBitmapFileName(const QString& name);
    /// Degrees, clockwise. Only whole ones count.
    float GetAngle() const { return m_angle; }
    void SetAngle(float angle);
    /// The colour of the corners that turning uncovers.
    Color GetColorMask() const { return m_colorMask; }
    void SetColorMask(Color color);
    /// Stored and edited; drawing does not act on it.
    bool GetTransparentEnable() const { return m_transparent; }
    void SetTransparentEnable(bool transparent) { m_transparent = transparent; }

private:
    void LoadBitmap();
    void Turn();

    QSize m_imageSize{0, 0};
    QString m_fileName = QStringLiteral("plc_1.bmp");
    float m_angle = 0;
    Color m_colorMask = kWhite;
    bool m_transparent = true;
    PicturePtr m_picture;
    QImage m_turned;
};

/// An animation that plays while the element runs and its variable is not 0.
class CDEDiagramGif : public Element<CDEDiagramGif, DialogElement>
{
public:
    static constexpr KindInfo kInfo{522, "CDEDiagramGif", "GIF", "GIF", "gif"};

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    void SetAppPath(const QString& path) override;
    bool IsHaveColor() const override { return false; }
    void SetRuning(bool running) override;
    bool Animate() override;

    QString GetFileName() const { return m_fileName; }
    void SetFileName(const QString& name);
    int GetImageWidth() const { return m_picture ? m_picture->Size().width() : 0; }
    int GetImageHeight() const { return m_picture ? m_picture->Size().height() : 0; }

private:
    void LoadFile();

    QString m_fileName = QStringLiteral("dog.gif");
    PicturePtr m_picture;
    size_t m_frame = 0;
    int64_t m_frameShownAtMs = 0;
};

}  // namespace vexo
