#pragma once

#include "core/diagram/flowchart_container.h"

#include <array>

namespace vexo {

/// Any other stored value is shown as a screen.
enum class ViewerKind : int32_t { Screen = 0, Trend = 2 };

constexpr int kFirstViewerId = 1000;

/// One screen of the project: its settings and its elements.
class CViewerObj : public Serializable
{
public:
    static constexpr std::string_view kClassName = "CViewerObj";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

    /// As large as the primary display has room for.
    CViewerObj();

    int GetID() const { return m_id; }
    void SetID(int id) { m_id = id; }
    const QString& GetName() const { return m_name; }
    ViewerKind GetKind() const { return m_kind; }
    bool IsTrendPage() const { return m_kind == ViewerKind::Trend; }
    void SetViewerParams(const QString& name, ViewerKind kind);
    /// Whether a station shows it first.
    bool IsDefault() const { return m_isStartView; }
    void SetDefault(bool isStartView) { m_isStartView = isStartView; }

    QSize GetSize() const { return m_size; }
    void SetSize(QSize size) { m_size = size; }
    Color GetBackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color color) { m_backgroundColor = color; }
    Color GetGridColor() const { return m_gridColor; }
    void SetGridColor(Color color) { m_gridColor = color; }
    QSize GetGridSize() const { return m_gridSize; }
    void SetGridSize(QSize size) { m_gridSize = size; }
    bool IsGridVisible() const { return m_isGridVisible; }
    void ShowGrid(bool visible) { m_isGridVisible = visible; }

    CFlowchartEntityContainer& GetEntityContainer() { return m_container; }
    const CFlowchartEntityContainer& GetEntityContainer() const { return m_container; }
    const EntityList& GetElements() const { return m_container.GetData(); }

    void SetAppPath(const QString& folder);
    /// Starts or stops every element. Starting appends those that need timed processing to `special`.
    void SetEntityStart(bool start, std::vector<std::weak_ptr<CDiagramEntity>>* special = nullptr);
    /// Appends every variable that the screen needs. Names may repeat.
    virtual void CollectVariables(QStringList& names) const;
    /// True when anything changed.
    virtual bool RenameVariables(const VariableRenames& renames);

private:
    enum Flag : size_t { kHasColors, kHasSize, kLevel };
    enum Level : uint8_t { kStartViewLevel = 1, kGridSizeLevel, kGridVisibleLevel };

    FlagBlock<10> m_flags{0};
    QString m_name;
    ViewerKind m_kind = ViewerKind::Screen;
    int32_t m_reserved = 0;
    int32_t m_id = kFirstViewerId;
    Color m_backgroundColor = classic::kWindow;
    Color m_gridColor = kLightGray;
    QSize m_size;
    bool m_isStartView = false;
    QSize m_gridSize{8, 8};
    bool m_isGridVisible = true;
    CFlowchartEntityContainer m_container;
};

/// The settings of one panel of a trend page.
struct PLOTPARAMS {
    void Serialize(Archive& archive);

    QString variable;
    float maximum = 1000;
    float minimum = 0;
    float highAlarm = 1000;
    float lowAlarm = 0;
    QString text;  ///< stored, not used

    friend bool operator==(const PLOTPARAMS&, const PLOTPARAMS&) = default;
};

/// A screen with the settings of a trend page: the form that projects hold.
class CVexoViewerObj : public CViewerObj
{
public:
    static constexpr std::string_view kClassName = "CVexoViewerObj";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

    static constexpr int kPanels = 6;

    /// Null, or nothing done, for an index that is not that of a panel.
    const PLOTPARAMS* GetPlotParam(int index) const;
    void SetPlotParam(int index, const PLOTPARAMS& params);

    void CollectVariables(QStringList& names) const override;
    bool RenameVariables(const VariableRenames& renames) override;

private:
    static constexpr int kStoredPanels = 8;

    FlagBlock<10> m_trendFlags{kFlagFill};
    std::array<PLOTPARAMS, kStoredPanels> m_panels;
};

using ViewerList = std::vector<std::unique_ptr<CVexoViewerObj>>;

/// The screen record of an earlier design. Archives may name it; nothing else uses it.
class CViewObj : public Serializable
{
public:
    static constexpr std::string_view kClassName = "CViewObj";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

private:
    FlagBlock<100> m_flags{kFlagFill};
    uint8_t m_value = 0;
    QString m_name;
    bool m_flag = false;
};

}  // namespace vexo
