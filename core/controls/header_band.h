#pragma once

#include "core/platform/color.h"
#include "core/platform/geometry.h"

#include <QImage>
#include <QWidget>

namespace vexo {

/// A title band across a window: a solid colour or a gradient, an optional picture, and a caption with a
/// shadow.
class CHeaderToolbar : public QWidget
{
    Q_OBJECT

public:
    explicit CHeaderToolbar(QWidget* parent = nullptr);

    /// Only the height counts; the width follows the layout.
    void SetDrawRect(const Rect& rect) { setFixedHeight(std::max(rect.Height(), 0) + 2); }
    void SetRemoveBorder(bool remove) { Change(m_removeBorder, remove); }
    bool GetRemoveBorder() const { return m_removeBorder; }

    void SetGradient(bool on) { Change(m_gradient, on); }
    /// Also the solid colour.
    void SetGradientStartColor(Color color) { Change(m_startColor, color); }
    void SetGradientEndColor(Color color) { Change(m_endColor, color); }

    void SetWindowText(const QString& caption) { Change(m_caption, caption); }
    const QString& GetWindowText() const { return m_caption; }
    /// An empty name is ignored.
    void SetFont(const QString& face) { Change(m_face, face.isEmpty() ? m_face : face); }
    void SetFontSize(int tenthsOfPoint) { Change(m_fontSize, tenthsOfPoint); }
    void SetTextCol(Color color) { Change(m_textColor, color); }
    void SetTextShadowCol(Color color) { Change(m_shadowColor, color); }
    /// Left, centre or right.
    void SetPlaceMent(Qt::Alignment horizontal) { Change(m_textPlacement, horizontal); }

    /// A failure is reported to the user, and keeps the previous picture.
    bool LoadBackgroundPicture(const QString& file);
    void SetPicturePlaceMent(Qt::Alignment horizontal) { Change(m_picturePlacement, horizontal); }
    void SetVAlign(bool centred) { Change(m_centrePicture, centred); }
    void SetStrech(bool stretch) { Change(m_stretch, stretch); }
    bool GetStrech() const { return m_stretch; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <class Value>
    void Change(Value& setting, const Value& value)
    {
        setting = value;
        update();
    }

    void DrawPicture(QPainter& painter) const;
    void DrawCaption(QPainter& painter) const;

    Color m_startColor = kGray;
    Color m_endColor = kBlack;
    bool m_gradient = false;
    bool m_removeBorder = false;

    QString m_caption;
    QString m_face = "Verdana";
    int m_fontSize = 140;
    Color m_textColor = kWhite;
    Color m_shadowColor = kBlack;
    Qt::Alignment m_textPlacement = Qt::AlignLeft;

    QImage m_picture;
    Qt::Alignment m_picturePlacement = Qt::AlignLeft;
    bool m_centrePicture = false;
    bool m_stretch = false;
};

}  // namespace vexo
