#pragma once

#include "core/platform/geometry.h"

#include <memory>
#include <vector>

namespace vexo {

class CDiagramEntity;
class DeviceTable;
class Painter;
struct RelayStatus;

/// The network as a plant picture: the server, the SCADA side, and a place for each controller address.
/// An element runs while its part is active, and a picture that does not run is barred.
class Topology
{
public:
    /// The item data of an element. Its second item data is the address of its controller.
    enum Role { kServer = 1, kScada = 2, kFirstPlace = 100 };

    using Elements = std::vector<std::unique_ptr<CDiagramEntity>>;

    /// Only a place whose address the table has now will ever come online.
    Topology(int placeCount, const DeviceTable& devices);
    ~Topology();

    void Show(bool isRunning, const RelayStatus& status, const DeviceTable& devices);
    /// Draws what touches `area`.
    void Draw(Painter& painter, const Rect& area) const;
    QSize Size() const;

    const Elements& GetElements() const { return m_elements; }

private:
    /// What the elements of one part share.
    struct Part {
        int role = kServer;
        int address = 0;
    };

    void AddPlaces(int count, const DeviceTable& devices);
    void AddPicture(Part part, const Rect& rect, const char* file, int fillMode);
    void AddLabel(Part part, const Rect& rect, const QString& text);
    CDiagramEntity& AddLine(Part part, QPoint from, QPoint to);
    CDiagramEntity& Add(Part part, std::unique_ptr<CDiagramEntity> element);

    Elements m_elements;
};

}  // namespace vexo
