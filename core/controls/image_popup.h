#pragma once

#include "core/controls/image_list.h"

#include <QFrame>

namespace vexo {

/// A drop-down grid of pictures, from which mouse or keys choose one. Create it with `new`: it deletes itself
/// when it closes. Every signal carries the base plus an index.
class CImagePopup : public QFrame
{
    Q_OBJECT

public:
    /// Which edge of the popup lies on the anchor, besides its natural top-left corner.
    enum class Alignment { Natural, Bottom, Right, Left };

    explicit CImagePopup(QWidget* parent = nullptr);

    /// Without a positive number of columns there are four.
    void Init(int cellSize, int columns, int base = 0, Alignment alignment = Alignment::Natural);
    void SetImage(const CTCImageList& images);
    void SetImageToolTips(const QStringList& tips) { m_tips = tips; }
    /// Opens the popup at a point of the screen.
    void Create(QPoint anchor);

    QSize sizeHint() const override;

signals:
    void SelectionChanged(int value);
    void Chosen(int value);
    void Cancelled(int base);
    /// After `Chosen` or `Cancelled`.
    void Closed(int value);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int Count() const { return std::min(m_images.GetImageCount(), 255); }
    QRect CellRect(int index) const;
    int CellAt(QPoint point) const;
    int Neighbour(int key) const;
    void Select(int index);
    void End(bool chosen);

    CTCImageList m_images;
    QStringList m_tips;
    int m_cellSize = 18;
    int m_columns = 4;
    int m_base = 0;
    Alignment m_alignment = Alignment::Natural;
    int m_current = -1;
    bool m_chosen = false;
};

}  // namespace vexo
