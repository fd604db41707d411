#include "designer/pages/report_pages.h"

#include "core/elements/reports/report.h"
#include "core/forms/form_dialog.h"
#include "core/forms/grid_field.h"
#include "core/platform/prompts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace vexo {
namespace {

/// The columns of a report, one a row, above the edits that change the current one or fill a new one.
class ReportColumnsField : public GridField
{
public:
    ReportColumnsField(Binding<std::vector<CColPro>> binding, TextChooser chooseVariable)
        : GridField("column list", {{"Variable", 190}, {"Caption", 160}, {"Format", 80}},
                    [this](int row, int column) { return GetCell(row, column); })
        , m_binding(std::move(binding))
        , m_chooseVariable(std::move(chooseVariable))
        , m_columns(m_binding.get())
    {
        AddEdits();
        AddButton("Add column", [this] { Add(); });
        AddButton("Change column", [this] { Change(); });
        AddButton("Delete column", [this] { Delete(); });
        AddMoveButtons([this](int row, int other) {
            // Only the texts move; the stored block stays with its place in the list.
            CColPro& a = m_columns[row];
            CColPro& b = m_columns[other];
            std::swap(a.caption, b.caption);
            std::swap(a.variable, b.variable);
            std::swap(a.format, b.format);
            Store();
        });
        ShowRows(m_columns.size(), -1);
        connect(&Grid(), &TextGrid::SelectionChanged, this, [this] { ShowCurrent(); });
    }

    void Refresh() override {}

private:
    void AddEdits()
    {
        QAbstractButton* choose = MakeBrowseButton("choose variable", "Choose a variable");
        m_format->setEditable(true);
        m_format->setInsertPolicy(QComboBox::NoInsert);
        m_format->setCompleter(nullptr);
        m_format->addItems({"####", "###.#", "##.##", "#.###"});

        auto* form = new QFormLayout;
        AddBelowGrid(form);
        form->addRow("Variable", MakeFieldRow({m_variable, choose}));
        form->addRow("Caption", m_caption);
        form->addRow("Format", m_format);

        connect(choose, &QAbstractButton::clicked, this, [this] { ChooseVariable(); });
        connect(m_caption, &QLineEdit::textEdited, this, [this] { Change(); });
        connect(m_format, &QComboBox::activated, this, [this] { Change(); });
    }

    QString GetCell(int row, int column) const
    {
        const CColPro& shown = m_columns.at(row);
        return QStringList{shown.variable, shown.caption, shown.format}.at(column);
    }

    void ShowCurrent()
    {
        const int row = Grid().GetChosenRow();
        if (row < 0)
            return;
        m_variable->setText(m_columns[row].variable);
        m_caption->setText(m_columns[row].caption);
        m_format->setEditText(m_columns[row].format);
    }

    void TakeEdits(CColPro& column)
    {
        column.variable = m_variable->text();
        column.caption = m_caption->text();
        column.format = m_format->currentText();
        Store();
    }

    void ChooseVariable()
    {
        if (const auto chosen = m_chooseVariable(this, m_variable->text())) {
            m_variable->setText(*chosen);
            Change();
        }
    }

    void Add()
    {
        if (std::ssize(m_columns) >= CDrawReport::kMostColumns) {
            ShowInformation("Single table supports a maximum of 18 columns");
            return;
        }
        TakeEdits(m_columns.emplace_back());
        Grid().GrowTo(static_cast<int>(m_columns.size()));
        Grid().scrollToBottom();
    }

    void Change()
    {
        const int row = Grid().GetChosenRow();
        if (row < 0)
            return;
        TakeEdits(m_columns[row]);
        Grid().RowChanged(row);
    }

    void Delete()
    {
        const int row = Grid().GetChosenRow();
        if (row < 0)
            return;
        m_columns.erase(m_columns.begin() + row);
        ShowRows(m_columns.size(), row);
        Store();
    }

    void Store() { m_binding.set(this, m_columns); }

    Binding<std::vector<CColPro>> m_binding;
    TextChooser m_chooseVariable;
    std::vector<CColPro> m_columns;
    QLineEdit* m_variable = MakeWidget<QLineEdit>("variable", "The variable that the column shows");
    QLineEdit* m_caption = MakeWidget<QLineEdit>("caption", "The heading of the column", CColPro().caption);
    QComboBox* m_format = MakeWidget<QComboBox>("format", "The digits before and after the point");
};

}  // namespace

void CPropertyExtReport::Describe(PageBuilder<CDrawReport>& page)
{
    const Options types{{"Daily report forms", kDayReport},
                        {"Monthly report forms", kMonthReport},
                        {"Realtime data saved to database", kRealtimeReport}};
    page.RadioGroup("Type", types, &CDrawReport::GetReportType, &CDrawReport::SetReportType);
    page.Group("Option").Check("Show default row title", &CDrawReport::GetShowRowHead,
                               &CDrawReport::SetShowRowHead);
}

void CPropertyExtReportData::Describe(PageBuilder<CDrawReport>& page)
{
    const auto columns =
        page.Bind<std::vector<CColPro>>(&CDrawReport::GetReportCol, &CDrawReport::SetReportCol);
    page.AddWide("columns", new ReportColumnsField(columns, VariableChooser(page.Project(), page.Element())));
}

void CPropertyExtReportColor::Describe(PageBuilder<CDiagramEntity>& page)
{
    page.Preview();
    page.Group("Color").ForeColor("Text").BackColor("Background");
    page.Group("Frame line").LineColor("Color").LineStyle().LineWidth();
    page.Group("Font").Font();
}

}  // namespace vexo
