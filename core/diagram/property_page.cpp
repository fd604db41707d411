#include "core/diagram/property_page.h"

#include "core/diagram/entity.h"
#include "core/diagram/property_sheet.h"
#include "core/platform/painter.h"

#include <QPainter>

namespace vexo {

class CDiagramPage::PreviewControl : public QWidget
{
public:
    explicit PreviewControl(CDiagramPage& page)
        : QWidget(&page)
        , m_page(page)
    {
        setObjectName("preview");
        setToolTip(CDiagramPage::tr("Preview"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr Color kGround = Rgb(82, 168, 90);
        QPainter surface(this);
        surface.fillRect(rect(), kGround.ToQColor());
        Painter painter(surface);
        m_page.Draw(painter, Rect::FromQRect(rect()));
    }

private:
    CDiagramPage& m_page;
};

CDiagramPage::CDiagramPage(QWidget* parent)
    : QWidget(parent)
{}

CDiagramPage::~CDiagramPage() = default;

void CDiagramPage::SetEntity(CDiagramEntity* entity)
{
    m_entity = entity;
    RePositionEntity();
}

CDiagramPropertyDlg* CDiagramPage::GetSheet() const
{
    return qobject_cast<CDiagramPropertyDlg*>(window());
}

void CDiagramPage::OnOKSub(bool) {}

QWidget* CDiagramPage::CreatePreviewControl(QSize size)
{
    if (!m_previewControl)
        m_previewControl = new PreviewControl(*this);
    m_previewControl->setFixedSize(size);
    RePositionEntity();
    return m_previewControl;
}

void CDiagramPage::UpdatePreview()
{
    if (m_previewControl)
        m_previewControl->update();
}

void CDiagramPage::RePositionEntity()
{
    m_preview = m_entity && m_previewControl ? m_entity->Clone() : nullptr;
    UpdatePreview();
    if (!m_preview)
        return;

    // The copy keeps its size and is drawn zoomed out when it does not fit, so that its texts, margins and
    // marks shrink with it, as on a zoomed screen.
    const Rect area = Rect::FromSize({}, m_previewControl->size());
    const Edges edges = m_preview->GetStoredEdges();
    const Rect from = edges.Truncated().Normalized();
    const int room = std::min(area.Width(), area.Height());
    const int extent = std::max(from.Width(), from.Height());
    m_previewZoom = extent > room ? double(room * 2 / 3) / extent : 1;

    const QPoint centre(Truncate(area.Center().x() / m_previewZoom),
                        Truncate(area.Center().y() / m_previewZoom));
    const Rect at = Rect::FromSize(centre - QPoint(from.Width() / 2, from.Height() / 2), from.Size());
    m_preview->SetConstraints(kNoSizeLimit, kNoSizeLimit);
    m_preview->SetRect(Edges::From(edges.Orient(at)));
    m_preview->Select(false);
    m_preview->SetTemporary(true);
}

void CDiagramPage::Draw(Painter& painter, const Rect&)
{
    if (m_preview)
        m_preview->DrawObject(painter, m_previewZoom);
}

void CDiagramPage::timerEvent(QTimerEvent*)
{
    DoTimer();
}

}  // namespace vexo
