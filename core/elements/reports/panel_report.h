#pragma once

#include "core/elements/instrument.h"

#include <QPointer>

namespace vexo {

class PanelReport;
class ReportPanel;

/// What the operator's panel asks for.
enum class ReportRequest { Lists = 0, MarketChanged = 1, Report = 2, Export = 3 };

/// A window that answers report panels, by calling the operations of their elements. A panel finds it among
/// the owner window of its view and that window's parents; without one, its requests go nowhere.
class ReportPartner
{
public:
    virtual void OnReportRequest(PanelReport& element, ReportRequest request) = 0;

protected:
    virtual ~ReportPartner() = default;
};

constexpr int kReportZones = 4;
constexpr int kReportDays = 50;
/// The bottles of one zone, day by day from the first of the report.
using DailyCounts = std::array<int, kReportDays>;

/// An element that is a window of controls in a run, and a picture of that window otherwise.
/// Without the window, the report operations do nothing and give empty texts.
class PanelReport : public Instrument
{
public:
    void SetRvmReport_Market(const QStringList& markets);
    QString GetRvmReport_Market() const;
    /// Null unless the element runs in a view.
    ReportPanel* GetPanel() const;

    void Serialize(Archive& archive) override;
    QString Export() const override;
    void Draw(Painter& painter, const Rect& rect) override;
    void SetRuning(bool running) override;
    void DisplayStart() override;
    void OnViewMoved() override { PlacePanel(); }

protected:
    PanelReport() { m_flags = FlagBlock<100>(0); }

    void OnShownRectChanged() override { PlacePanel(); }
    virtual bool HasZones() const = 0;

private:
    /// The view's surface owns the panel too, and either may go first.
    struct PanelOwner {
        ~PanelOwner();
        QPointer<QObject> panel;
    };

    void CreatePanel();
    void PlacePanel();
    void Ask(ReportRequest request);

    Uncopied<PanelOwner> m_window;
};

/// The statistics of collected bottles, by market, zone and date.
class CRvmReportBottle : public Element<CRvmReportBottle, PanelReport>
{
public:
    static constexpr KindInfo kInfo{525, "CRvmReportBottle", "RvmReportBottle", "RvmReportBottle",
                                    "RvmReportBottle"};

    /// Offers the same names in all four lists.
    void SetRvmReport_Zone(const QStringList& zones);
    /// The market, then the four zones; empty where nothing is chosen.
    QStringList GetRvmReport_MarketAndZone() const;
    /// Writes a section for each zone that has a count above 0.
    void SetRvmReport_Report(std::span<const DailyCounts> zones);

protected:
    bool HasZones() const override { return true; }
};

/// The event log of a market.
class CRvmReportEvent : public Element<CRvmReportEvent, PanelReport>
{
public:
    static constexpr KindInfo kInfo{526, "CRvmReportEvent", "RvmReportBottle", "RvmReportBottle",
                                    "RvmReportBottle"};

    void SetRvmReport_Report(const QStringList& lines);

protected:
    bool HasZones() const override { return false; }
};

}  // namespace vexo
