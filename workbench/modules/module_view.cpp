#include "workbench/modules/module_view.h"

#include "core/device/device.h"
#include "workbench/modules/module_art.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace vexo {
namespace {

constexpr QPoint kFirstCorner(40, 50);
constexpr QPoint kCaptionCorner(10, 10);
constexpr int kOverlap = 2;
constexpr int kShownExtensions = 8;
constexpr IoCount kDefaultController{8, 4};
constexpr std::chrono::milliseconds kBlinkPeriod(300);
constexpr uint8_t kSymbolCharacters[module_art::kSymbolCount] = {131, 130, 129, 128, 132, 133, 134, 135};

ModuleDisplay MakeBlankDisplay()
{
    ModuleDisplay display;
    for (int i = 0; i < module_art::kSymbolCount; ++i)
        display.SetGlyph(ModuleDisplay::GlyphTable::Normal, kSymbolCharacters[i], module_art::MakeSymbol(i));
    return display;
}

int CountDigitalInputs(const QString& model, int inputs)
{
    int count = 0;
    while (count < inputs && IsUseAsDigitalInput(model, count))
        ++count;
    return count;
}

int FrontKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return kLeftKey;
    case Qt::Key_Up:
        return kUpKey;
    case Qt::Key_Right:
        return kRightKey;
    case Qt::Key_Down:
        return kDownKey;
    default:
        return 0;
    }
}

}  // namespace

CVexoDraftorView::CVexoDraftorView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setObjectName("module view");
    viewport()->setMouseTracking(true);
    m_blinkTimer.setInterval(kBlinkPeriod);
    connect(&m_blinkTimer, &QTimer::timeout, this, [this] { ChangeDisplay(&ModuleDisplay::Blink); });
    SetDevice(nullptr);
}

void CVexoDraftorView::SetDevice(const CVexoDeviceV2Obj* device)
{
    const QString name = device ? device->GetDeviceName() : tr("unknow");
    const QString model = device ? device->GetParams().model : QString();
    m_deviceId = device ? device->GetOnlyOneID() : QString();
    m_caption = tr("Device: %1").arg(name);
    setWindowTitle(name);

    const ModuleDisplay shown = m_pictures.empty() ? MakeBlankDisplay() : m_pictures.front().Display();
    m_pictures.clear();
    AddPicture(0, GetCpuIoCountFromModel(model).value_or(kDefaultController), model);
    for (int index = 1; device && index <= kShownExtensions; ++index) {
        if (device->GetParams().extensions[index])
            AddPicture(index, GetExtIoCountFromModel(model), model);
    }
    ChangeDisplay([&](ModuleDisplay& display) { display = shown; });
    SetRunning(m_isRunning);
    UpdateScrollRanges();
}

void CVexoDraftorView::AddPicture(int moduleIndex, IoCount terminals, const QString& model)
{
    const ModuleLayout* layout = CPlcGraphObj::FindLayout(moduleIndex, terminals);
    if (!layout)
        return;
    if (moduleIndex == 0)
        terminals.inputs = CountDigitalInputs(model, terminals.inputs);

    QPoint corner = kFirstCorner;
    if (!m_pictures.empty()) {
        const QRect previous = m_pictures.back().GetPictureRect();
        corner.setX(previous.left() + previous.width() - kOverlap);
    }
    m_pictures.emplace_back(*layout, moduleIndex, terminals).MoveTo(corner);
}

void CVexoDraftorView::SetRunning(bool running)
{
    m_isRunning = running;
    ChangePictures(running ? &CPlcGraphObj::Start : &CPlcGraphObj::Stop);
}

void CVexoDraftorView::SetConnected(bool connected)
{
    ChangePictures([=](CPlcGraphObj& picture) { picture.SetConnected(connected); });
}

void CVexoDraftorView::SetKeys(int mask)
{
    ChangePictures([=](CPlcGraphObj& picture) { picture.SetKeys(mask); });
}

void CVexoDraftorView::SetDisplayCell(uint8_t position, uint8_t character)
{
    ChangeDisplay([=](ModuleDisplay& display) { display.SetCell(position, character); });
}

void CVexoDraftorView::SetDisplayCursor(bool on, int position)
{
    ChangeDisplay([=](ModuleDisplay& display) {
        display.SetCursorOn(on);
        display.SetCursorPosition(position);
    });
    if (on)
        m_blinkTimer.start();
    else
        m_blinkTimer.stop();
}

void CVexoDraftorView::SetAlternativeDisplayColor(bool alternative)
{
    ChangeDisplay([=](ModuleDisplay& display) { display.SetAlternativeColor(alternative); });
}

void CVexoDraftorView::ChangePictures(const std::function<void(CPlcGraphObj&)>& change)
{
    std::ranges::for_each(m_pictures, change);
    viewport()->update();
}

void CVexoDraftorView::ChangeDisplay(const std::function<void(ModuleDisplay&)>& change)
{
    if (!m_pictures.empty())
        change(m_pictures.front().Display());
    viewport()->update();
}

QSize CVexoDraftorView::ContentSize() const
{
    const int right = m_pictures.empty() ? 0 : m_pictures.back().GetPictureRect().right();
    return {right + kFirstCorner.x(), kFirstCorner.y() + ModuleLayout::kHeight + kFirstCorner.x()};
}

QSize CVexoDraftorView::sizeHint() const
{
    const int barExtent = verticalScrollBar()->sizeHint().width();
    return ContentSize().grownBy(contentsMargins()) + QSize(barExtent, barExtent);
}

QPoint CVexoDraftorView::ScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CVexoDraftorView::UpdateScrollRanges()
{
    const auto fit = [](QScrollBar& bar, int content, int room) {
        bar.setRange(0, std::max(content - room, 0));
        bar.setPageStep(room);
        bar.setSingleStep(20);
    };
    fit(*horizontalScrollBar(), ContentSize().width(), viewport()->width());
    fit(*verticalScrollBar(), ContentSize().height(), viewport()->height());
}

void CVexoDraftorView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    painter.translate(-ScrollPosition());
    for (const CPlcGraphObj& picture : m_pictures)
        picture.Draw(painter);

    QFont captionFont = font();
    captionFont.setPixelSize(14);
    painter.setFont(captionFont);
    painter.setPen(Qt::black);
    painter.drawText(kCaptionCorner + QPoint(0, painter.fontMetrics().ascent()), m_caption);
}

void CVexoDraftorView::resizeEvent(QResizeEvent*)
{
    UpdateScrollRanges();
}

void CVexoDraftorView::keyReleaseEvent(QKeyEvent* event)
{
    if (m_areFrontKeysEnabled && !event->isAutoRepeat())
        m_chosenKeys ^= FrontKeyOf(event->key());
    QAbstractScrollArea::keyReleaseEvent(event);
}

void CVexoDraftorView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_chosenKeys != 0)
        SetKeys(std::exchange(m_chosenKeys, 0));
}

void CVexoDraftorView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->pos() + ScrollPosition();
    const auto isUnderPointer = [&](const CPlcGraphObj& picture) {
        return picture.GetPictureRect().contains(point);
    };
    if (std::ranges::none_of(m_pictures, isUnderPointer))
        m_chosenKeys = 0;
}

}  // namespace vexo
