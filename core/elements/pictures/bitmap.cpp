#include "core/elements/pictures/bitmap.h"

#include "core/diagram/element_kinds.h"
#include "core/platform/painter.h"

namespace vexo {

namespace {

bool HasType(const QString& file, const char* type)
{
    return file.endsWith(QLatin1StringView(type), Qt::CaseInsensitive);
}

/// The picture in its own size, at the top-left corner of `rect`.
Rect NaturalRect(const PictureFile& picture, const Rect& rect, double zoom)
{
    const QSize size = picture.GetSize();
    return Rect::FromSize(rect.Normalized().TopLeft(),
                          {Zoomed(size.width(), zoom), Zoomed(size.height(), zoom)});
}

}  // namespace

CDrawBitmap::CDrawBitmap()
{
    m_designColors.back = kBlue;
    LoadPictures();
}

void CDrawBitmap::Serialize(Archive& archive)
{
    SerializeHead(archive);
    archive.Transfer(m_file, m_alternateFile, m_logicEnabled, m_logic, m_stretch, m_transparent, m_mask);
    if (archive.IsLoading())
        LoadPictures();
}

void CDrawBitmap::SetPictureFile(const QString& name)
{
    m_file = name;
    LoadPictures();
}

void CDrawBitmap::SetAlternateFile(const QString& name)
{
    m_alternateFile = name;
    LoadPictures();
}

void CDrawBitmap::Init_Bitmap()
{
    SetPictureFile(m_file.toLower());
}

void CDrawBitmap::SetRuning(bool running)
{
    PictureElement::SetRuning(running);
    m_logicHolds = false;
}

bool CDrawBitmap::UpdateLogicVariableValue(std::span<const double> results)
{
    m_logicHolds = GetRuning() && !results.empty() && Truncate(results.front()) > 0;
    return true;
}

Rect CDrawBitmap::GetPaintBounds(double zoom) const
{
    // A GIF may be larger than the element, and must also be wiped out when the alternate takes its place.
    const Rect rect = GetEdges().AtZoom(zoom);
    const Rect bounds = PictureElement::GetPaintBounds(zoom);
    return HasType(m_file, "gif") ? bounds.United(NaturalRect(GetPicture(0), rect, zoom)) : bounds;
}

void CDrawBitmap::Draw(Painter& painter, const Rect& rect)
{
    const PictureFile& picture = GetShownPicture();
    const QString& file = ShowsAlternate() ? m_alternateFile : m_file;
    const Rect box = rect.Normalized();
    if (!ShowsAlternate() && HasType(file, "gif")) {
        picture.Draw(painter, NaturalRect(picture, box, GetZoom()), GetRuning());
    } else if (HasType(file, "png") || HasType(file, "jpg")) {
        picture.Draw(painter, box, GetRuning());
    } else if (m_stretch || m_transparent) {
        picture.Draw(painter, box, GetRuning(), m_transparent ? std::optional(m_mask) : std::nullopt);
    } else {
        painter.Clip(box);
        picture.Draw(painter, NaturalRect(picture, box, GetZoom()), GetRuning());
    }
}

const KindRegistration kRegistration{KindRow<CDrawBitmap>()};

}  // namespace vexo
