#pragma once

#include "core/elements/reports/panel_report.h"

#include <QPlainTextEdit>

class QComboBox;
class QDateEdit;
class QGridLayout;

namespace vexo {

/// The pane in which a report is written.
class CDisplayEditView : public QPlainTextEdit
{
public:
    explicit CDisplayEditView(QWidget* parent);

    /// Adds at most 4,095 characters to the last line, and shows the first line.
    void Append(const QString& text);
};

/// The window of a report element in a run: a market, two dates, two buttons and the report. It holds no data
/// and only tells what the operator wants.
class ReportPanel : public QWidget
{
    Q_OBJECT

public:
    void SetMarkets(const QStringList& markets);
    /// Empty while none is chosen.
    QString GetMarket() const;

signals:
    void Requested(vexo::ReportRequest request);

protected:
    ReportPanel(const QString& heading, QWidget* parent);

    /// Adds a list with a caption, in the first or second pair of columns.
    QComboBox* AddList(const QString& caption, const QString& name, int row, int column);
    /// Offers `entries` and an empty one, and chooses none.
    static void FillList(QComboBox& list, const QStringList& entries);
    /// Adds the buttons and the pane. They come last, as the tab key follows the order of creation.
    void AddReportArea();

    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    CDisplayEditView* m_pane = nullptr;

private:
    void AddField(const QString& caption, QWidget* field, int row, int column);
    QDateEdit* AddDate(const QString& caption, const QString& name, int row);

    QGridLayout* m_grid;
    QComboBox* m_market = nullptr;
};

/// The panel of the collection statistics, which adds four zones.
class CReportBottleWnd : public ReportPanel
{
public:
    explicit CReportBottleWnd(QWidget* parent);

    void SetZones(const QStringList& zones);
    QStringList GetZones() const;
    void ShowReport(std::span<const DailyCounts> zones);

private:
    void AppendSection(const DailyCounts& counts);

    std::array<QComboBox*, kReportZones> m_zones{};
};

/// The panel of the event log.
class CReportEventWnd : public ReportPanel
{
public:
    explicit CReportEventWnd(QWidget* parent);

    void ShowReport(const QStringList& lines);
};

}  // namespace vexo
