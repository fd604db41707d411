#include "runtime/backdrop.h"

#include "core/platform/painter.h"
#include "core/platform/paths.h"

namespace vexo::station {
namespace {

constexpr Color kGround = Rgb(128, 128, 128);
constexpr int kCaptionTop = 80;
constexpr int kLineHeight = 35;

}  // namespace

CNewClientWnd::CNewClientWnd(QWidget* parent)
    : QWidget(parent)
    , m_lines(SplitCaption(CVexoWinApp::GetCaptionForRunstage()))
    , m_font(CVexoWinApp::GetDefaultFontForRunstage())
{
    setObjectName("backdrop");
    LoadBackground(ProgramPath("background.bmp"));
}

bool CNewClientWnd::LoadBackground(const QString& path)
{
    PicturePtr picture = LoadPicture(path);
    if (!picture)
        return false;
    m_background = std::move(picture);
    update();
    return true;
}

QStringList CNewClientWnd::SplitCaption(const QString& caption)
{
    QStringList lines{QString()};
    bool isEscaped = false;
    for (const QChar character : caption) {
        if (std::exchange(isEscaped, false)) {
            if (character.toLower() == 'n')
                lines << QString();
        } else if (character == '\\') {
            isEscaped = true;
        } else {
            lines.last() += character;
        }
    }
    lines.removeAll(QString());
    return lines;
}

void CNewClientWnd::paintEvent(QPaintEvent*)
{
    Painter painter(this);
    const Rect area = Rect::FromSize({}, size());
    painter.FillSolidRect(area, kGround);
    if (m_background)
        painter.DrawImage(area, m_background->Image());

    painter.SetFont(m_font.font);
    painter.SetTextColor(m_font.color);
    painter.SetBkMode(BkMode::Transparent);
    int top = kCaptionTop;
    for (const QString& line : m_lines) {
        painter.DrawText(line, Rect::FromSize({0, top}, {width(), kLineHeight}), Qt::AlignCenter);
        top += kLineHeight;
    }
}

}  // namespace vexo::station
