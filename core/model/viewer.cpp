#include "core/model/viewer.h"

#include <QGuiApplication>
#include <QScreen>

namespace vexo {
namespace {

constexpr int kUndoDepth = 10;
constexpr QSize kAssumedDisplay{1024, 768};
constexpr QSize kWindowFrame{25, 80};

QSize DisplaySize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : kAssumedDisplay;
}

}  // namespace

CViewerObj::CViewerObj()
    : m_size(DisplaySize() - kWindowFrame)
{
    m_container.SetUndoStackSize(kUndoDepth);
}

void CViewerObj::Serialize(Archive& archive)
{
    if (archive.IsStoring())
        m_flags[kLevel] = kGridVisibleLevel;
    archive.Transfer(m_flags, {kHasColors, kHasSize});
    archive.Transfer(m_name, m_kind, m_reserved, m_id);
    if (m_flags.Announces(kHasColors))
        archive.Transfer(m_backgroundColor, m_gridColor);
    if (m_flags.Announces(kHasSize))
        archive.Transfer(m_size.rwidth(), m_size.rheight());
    if (m_flags[kLevel] >= kStartViewLevel)
        archive.Transfer(m_isStartView);
    if (m_flags[kLevel] >= kGridSizeLevel)
        archive.Transfer(m_gridSize.rwidth(), m_gridSize.rheight());
    if (m_flags[kLevel] >= kGridVisibleLevel)
        archive.Transfer(m_isGridVisible);
    archive.Transfer(m_container);
}

void CViewerObj::SetViewerParams(const QString& name, ViewerKind kind)
{
    m_name = name;
    m_kind = kind;
}

void CViewerObj::SetAppPath(const QString& folder)
{
    for (const auto& element : GetElements())
        element->SetAppPath(folder);
}

void CViewerObj::SetEntityStart(bool start, std::vector<std::weak_ptr<CDiagramEntity>>* special)
{
    for (const auto& element : GetElements()) {
        element->SetRuning(start);
        if (start && special && element->IsSpecialProcessing())
            special->push_back(element->GetHandle());
    }
}

void CViewerObj::CollectVariables(QStringList& names) const
{
    for (const auto& element : GetElements())
        element->CollectVariables(names);
}

bool CViewerObj::RenameVariables(const VariableRenames& renames)
{
    return m_container.RenameVariables(renames);
}

void PLOTPARAMS::Serialize(Archive& archive)
{
    archive.Transfer(variable, maximum, minimum, highAlarm, lowAlarm, text);
}

void CVexoViewerObj::Serialize(Archive& archive)
{
    CViewerObj::Serialize(archive);
    archive.Transfer(m_trendFlags, m_panels);
}

const PLOTPARAMS* CVexoViewerObj::GetPlotParam(int index) const
{
    return index >= 0 && index < kPanels ? &m_panels[index] : nullptr;
}

void CVexoViewerObj::SetPlotParam(int index, const PLOTPARAMS& params)
{
    if (GetPlotParam(index))
        m_panels[index] = params;
}

void CVexoViewerObj::CollectVariables(QStringList& names) const
{
    CViewerObj::CollectVariables(names);
    for (int i = 0; i < kPanels; ++i)
        names << m_panels[i].variable;
}

bool CVexoViewerObj::RenameVariables(const VariableRenames& renames)
{
    bool renamed = CViewerObj::RenameVariables(renames);
    for (PLOTPARAMS& panel : m_panels)
        renamed = renames.Apply(panel.variable) || renamed;
    return renamed;
}

void CViewObj::Serialize(Archive& archive)
{
    archive.Transfer(m_flags, m_value, m_name);
    archive.TransferAs<uint16_t>(m_flag);
}

}  // namespace vexo
