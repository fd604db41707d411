#include "server/window/topology.h"

#include "core/dialogelements/note.h"
#include "core/elements/pictures/bitmap.h"
#include "core/elements/pipes/flows.h"
#include "core/platform/painter.h"
#include "core/platform/paths.h"
#include "server/device_table.h"
#include "server/relay/relay_status.h"

namespace vexo {
namespace {

constexpr QSize kLeastSize(1600, 700);
constexpr int kColumns = 6;
constexpr QPoint kFirstPlaceCorner(20, 150);
constexpr QSize kPlacePitch(160, 110);
constexpr QSize kPlaceSize(100, 75);
constexpr int kStubLength = 40;
constexpr int kMainBusY = 102;
constexpr int kDropX = 161;
constexpr int kLineWidth = 4;

QString LabelOf(int address, const DeviceTable& devices)
{
    const DeviceTable::Entry* entry = devices.FindDevice(address);
    return QString::number(address) + "\r\n" + (entry ? entry->StatusText() : QString());
}

void SetActive(CDiagramEntity& element, bool isActive)
{
    constexpr double kForward[] = {1, 0, 0};

    element.SetRuning(isActive);
    if (isActive && element.FromGraphID(CDrawFlow::kInfo.graphId))
        element.UpdateLogicVariableValue(kForward);
}

void DrawBars(Painter& painter, const Rect& rect)
{
    constexpr int kPitch = 10;

    const Painter::Scope scope(painter);
    painter.SetPen({kBlack, 3});
    for (int bar = 1; bar < rect.Width() / kPitch; ++bar) {
        const int x = rect.left + kPitch * bar + 1;
        painter.Line({x, rect.bottom - 2}, {x, rect.top + 1});
    }
}

}  // namespace

Topology::Topology(int placeCount, const DeviceTable& devices)
{
    AddPicture({kServer}, {122, 10, 222, 76}, "pc_1.bmp", 5);
    AddLabel({kServer}, {72, 33, 122, 53}, "Server");
    AddPicture({kScada}, {820, 10, 920, 76}, "pc_1.bmp", 4);
    AddLabel({kScada}, {925, 33, 1015, 53}, "vexoDraftor");
    AddLine({kScada}, {222, 43}, {821, 43}).SetForeColor(kRed);
    AddPlaces(placeCount, devices);
    AddLine({kServer}, {kDropX, 76}, {kDropX, kMainBusY - 1});
}

Topology::~Topology() = default;

void Topology::Show(bool isRunning, const RelayStatus& status, const DeviceTable& devices)
{
    // Without a controller the places only go dark, and keep the names that they showed.
    const bool namesPlaces = !status.confirmedAddresses.isEmpty();
    for (const auto& element : m_elements) {
        const auto role = static_cast<int>(element->GetItemData());
        if (role < kFirstPlace) {
            SetActive(*element, role == kServer ? isRunning : !status.clients.isEmpty());
            continue;
        }
        const auto address = static_cast<int>(element->GetItemData2());
        auto* label = dynamic_cast<CDEDiagramText*>(element.get());
        if (label && namesPlaces)
            label->SetMemo(LabelOf(address, devices));
        SetActive(*element, status.confirmedAddresses.contains(address));
    }
}

void Topology::Draw(Painter& painter, const Rect& area) const
{
    painter.FillSolidRect(area, kWhite);
    painter.SetBkMode(BkMode::Transparent);
    for (const auto& element : m_elements) {
        if (!element->GetPaintBounds(1).Intersects(area))
            continue;
        element->DrawObject(painter, 1);
        if (element->FromGraphID(CDrawBitmap::kInfo.graphId) && !element->GetRuning())
            DrawBars(painter, element->GetRect());
    }
}

QSize Topology::Size() const
{
    constexpr int kMargin = 20;

    int bottom = 0;
    for (const auto& element : m_elements)
        bottom = std::max(bottom, element->GetRect().bottom);
    return kLeastSize.expandedTo({0, bottom + kMargin});
}

void Topology::AddPlaces(int count, const DeviceTable& devices)
{
    const int rows = (count + kColumns - 1) / kColumns;
    int busX = kDropX;
    for (int place = 0; place < count; ++place) {
        const int row = place % rows;
        const QPoint offset(place / rows * kPlacePitch.width(), row * kPlacePitch.height());
        const Rect box = Rect::FromSize(kFirstPlaceCorner + offset, kPlaceSize);
        const int middle = box.Center().y();
        const Part part{kFirstPlace + place,
                        devices.FindDevice(place + 1) ? place + 1 : DeviceTable::kNoAddress};

        AddPicture(part, box, "jrx_12.bmp", 4);
        AddLabel(part, {box.left, box.top - 30, box.right + 20, box.top - 2}, LabelOf(part.address, devices));
        AddLine(part, {box.right, middle - 6}, {box.right + kStubLength, middle - 6});
        if (row == rows - 1 || place == count - 1) {
            busX = box.right + kStubLength + 1;
            AddLine({kServer}, {busX, kMainBusY + 1}, {busX, middle + 2});
        }
    }
    AddLine({kServer}, {kDropX + 1, kMainBusY}, {busX, kMainBusY});
}

void Topology::AddPicture(Part part, const Rect& rect, const char* file, int fillMode)
{
    auto picture = std::make_unique<CDrawBitmap>();
    picture->SetAppPath(GetProgramFolder());
    picture->SetPictureFile(file);
    picture->SetFillMode(fillMode);
    Add(part, std::move(picture)).SetRect(rect);
}

void Topology::AddLabel(Part part, const Rect& rect, const QString& text)
{
    auto label = std::make_unique<CDEDiagramText>();
    label->SetLogFont(LOGFONT::Make(u"Arial", 14));
    label->SetMemo(text);
    Add(part, std::move(label)).SetRect(rect);
}

CDiagramEntity& Topology::AddLine(Part part, QPoint from, QPoint to)
{
    auto line = std::make_unique<CDrawFlow>();
    line->SetLogFontWidth(kLineWidth);
    line->AddPoint(from);
    line->AddPoint(to);
    return Add(part, std::move(line));
}

CDiagramEntity& Topology::Add(Part part, std::unique_ptr<CDiagramEntity> element)
{
    element->SetItemData(static_cast<uint32_t>(part.role));
    element->SetItemData2(static_cast<uint32_t>(part.address));
    return *m_elements.emplace_back(std::move(element));
}

}  // namespace vexo
