#include "core/elements/reports/report_panel.h"

#include "core/platform/clock.h"
#include "core/platform/text.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <numeric>

namespace vexo {

namespace {

constexpr int kLongestAppend = 4095;
constexpr int kFirstRequestMs = 100;
constexpr int kFieldWidth = 165;
constexpr QStringView kDateFormat = u"dd/MM/yyyy";

// The grid: two pairs of a caption and a field, then room to spare; four rows of fields, the buttons, the
// pane.
constexpr int kZoneColumn = 2;
constexpr int kSpareColumn = 4;
constexpr int kButtonRow = kReportZones;
constexpr int kPaneRow = kButtonRow + 1;

}  // namespace

CDisplayEditView::CDisplayEditView(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setObjectName("report text");
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(NoWrap);
    setFont(LOGFONT::Make(u"Courier", 14).ToQFont());
}

void CDisplayEditView::Append(const QString& text)
{
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(ToEditorLineEnds(text.left(kLongestAppend)));
    moveCursor(QTextCursor::Start);
}

ReportPanel::ReportPanel(const QString& heading, QWidget* parent)
    : QWidget(parent)
    , m_grid(new QGridLayout(this))
{
    // The captions stand on the plant screen, whose colours do not follow the desktop.
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, Qt::black);
    setPalette(colors);

    m_grid->setContentsMargins(15, 10, 15, 10);
    m_grid->setVerticalSpacing(4);
    m_grid->setHorizontalSpacing(12);
    m_grid->setColumnStretch(kSpareColumn, 1);
    m_grid->setRowStretch(kPaneRow, 1);

    m_market = AddList(heading, "market", 0, 0);
    m_from = AddDate("From:", "from date", 1);
    m_to = AddDate("To:", "to date", 2);

    connect(m_market, &QComboBox::activated, this, [this] { emit Requested(ReportRequest::MarketChanged); });
    QTimer::singleShot(kFirstRequestMs, this, [this] { emit Requested(ReportRequest::Lists); });
}

void ReportPanel::AddField(const QString& caption, QWidget* field, int row, int column)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(field->objectName() + " caption");
    label->setBuddy(field);
    field->setFixedWidth(kFieldWidth);
    m_grid->addWidget(label, row, column);
    m_grid->addWidget(field, row, column + 1);
}

QComboBox* ReportPanel::AddList(const QString& caption, const QString& name, int row, int column)
{
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->addItems({"aaaa", "bbbb", "cccc", "dddd"});
    list->setCurrentIndex(-1);
    AddField(caption, list, row, column);
    return list;
}

QDateEdit* ReportPanel::AddDate(const QString& caption, const QString& name, int row)
{
    auto* date = new QDateEdit(GetLocalDateTime().date(), this);
    date->setObjectName(name);
    date->setDisplayFormat(kDateFormat.toString());
    date->setCalendarPopup(true);
    AddField(caption, date, row, 0);
    return date;
}

void ReportPanel::AddReportArea()
{
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    const auto addButton = [&](const QString& caption, ReportRequest request) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(caption.toLower());
        connect(button, &QPushButton::clicked, this, [this, request] { emit Requested(request); });
        buttons->addWidget(button);
    };
    addButton("Request", ReportRequest::Report);
    addButton("Export", ReportRequest::Export);
    m_grid->addLayout(buttons, kButtonRow, kZoneColumn, 1, 2);

    m_pane = new CDisplayEditView(this);
    m_grid->addWidget(m_pane, kPaneRow, 0, 1, kSpareColumn + 1);
}

void ReportPanel::FillList(QComboBox& list, const QStringList& entries)
{
    list.clear();
    list.addItems(entries);
    list.addItem(QString());
    list.setCurrentIndex(-1);
}

void ReportPanel::SetMarkets(const QStringList& markets)
{
    FillList(*m_market, markets);
}

QString ReportPanel::GetMarket() const
{
    return m_market->currentText();
}

CReportBottleWnd::CReportBottleWnd(QWidget* parent)
    : ReportPanel("Collect Statistic", parent)
{
    setObjectName("collection report");
    for (int zone = 0; zone < kReportZones; ++zone) {
        const QString number = QString::number(zone + 1);
        m_zones[zone] = AddList("Zone" + number, "zone " + number, zone, kZoneColumn);
    }
    AddReportArea();
}

void CReportBottleWnd::SetZones(const QStringList& zones)
{
    for (QComboBox* list : m_zones)
        FillList(*list, zones);
}

QStringList CReportBottleWnd::GetZones() const
{
    QStringList zones;
    for (const QComboBox* list : m_zones)
        zones.append(list->currentText());
    return zones;
}

void CReportBottleWnd::ShowReport(std::span<const DailyCounts> zones)
{
    m_pane->clear();
    for (const DailyCounts& counts : zones)
        AppendSection(counts);
}

void CReportBottleWnd::AppendSection(const DailyCounts& counts)
{
    const auto end = std::find_if(counts.rbegin(), counts.rend(), [](int count) { return count > 0; }).base();
    if (end == counts.begin())
        return;

    m_pane->Append(QStringLiteral("Collecte between %1 to the %2 Total %3 bottle\n\n")
                       .arg(m_from->date().toString(kDateFormat), m_to->date().toString(kDateFormat))
                       .arg(std::accumulate(counts.begin(), end, qint64{0})));
    QDate day = m_from->date();
    for (const int count : std::span(counts.begin(), end)) {
        m_pane->Append(
            QStringLiteral("%1     Total 22h00     %2 bottles\n").arg(day.toString(kDateFormat)).arg(count));
        day = day.addDays(1);
    }
    m_pane->Append("\n\n");
}

CReportEventWnd::CReportEventWnd(QWidget* parent)
    : ReportPanel("Log Events:", parent)
{
    setObjectName("event report");
    AddReportArea();
    // Connected before anyone who answers, so the pane is emptied before the new report comes.
    connect(this, &ReportPanel::Requested, this, [this](ReportRequest request) {
        if (request == ReportRequest::Report)
            m_pane->clear();
    });
}

void CReportEventWnd::ShowReport(const QStringList& lines)
{
    m_pane->clear();
    for (const QString& line : lines) {
        m_pane->Append(line);
        m_pane->Append("\n");
    }
}

}  // namespace vexo
