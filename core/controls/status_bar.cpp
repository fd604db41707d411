#include "core/controls/status_bar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>

namespace vexo {

/// A frame around the text of a pane and its controls.
class CExtStatusControlBar::Pane : public QFrame
{
public:
    explicit Pane(const QString& id)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(4, 0, 4, 0);
        row->addWidget(m_label);
        m_label->setTextFormat(Qt::PlainText);
        Apply({.id = id});
    }

    ~Pane() override
    {
        for (QWidget* control : m_borrowed) {
            if (control)
                control->setParent(nullptr);
        }
    }

    const StatusPane& Info() const { return m_info; }

    void Apply(const StatusPane& info)
    {
        m_info = info;
        setObjectName(info.id + " pane");
        setMinimumWidth(std::max(info.width, 0));
        setEnabled(!info.disabled);
        setFrameStyle(info.borderless ? QFrame::NoFrame : QFrame::StyledPanel);
        m_label->setText(info.text);
        m_label->setVisible(!info.text.isEmpty());
    }

    void Host(QWidget* control, bool autoDestroy)
    {
        layout()->addWidget(control);
        control->show();
        if (!autoDestroy)
            m_borrowed.emplace_back(control);
    }

private:
    StatusPane m_info;
    QLabel* m_label = new QLabel;
    std::vector<QPointer<QWidget>> m_borrowed;
};

CExtStatusControlBar::CExtStatusControlBar(QWidget* parent)
    : QStatusBar(parent)
{}

CExtStatusControlBar::~CExtStatusControlBar() = default;

bool CExtStatusControlBar::AddPane(const QString& id, int index)
{
    if (index < 0 || index > GetPanesCount() || CommandToIndex(id) >= 0)
        return false;
    const auto pane = m_panes.insert(m_panes.begin() + index, std::make_unique<Pane>(id));
    insertPermanentWidget(index, pane->get());
    return true;
}

bool CExtStatusControlBar::RemovePane(const QString& id)
{
    const int index = CommandToIndex(id);
    if (index < 0 || GetPanesCount() == 1)
        return false;
    removeWidget(m_panes[index].get());
    m_panes.erase(m_panes.begin() + index);
    return true;
}

bool CExtStatusControlBar::AddPaneControl(QWidget* control, const QString& paneId, bool autoDestroy)
{
    const int index = CommandToIndex(paneId);
    if (index < 0 || !control)
        return false;
    m_panes[index]->Host(control, autoDestroy);
    return true;
}

int CExtStatusControlBar::CommandToIndex(const QString& id) const
{
    const auto found =
        std::ranges::find_if(m_panes, [&id](const auto& pane) { return pane->Info().id == id; });
    return found == m_panes.end() ? -1 : static_cast<int>(found - m_panes.begin());
}

std::optional<StatusPane> CExtStatusControlBar::PaneInfoGet(int index) const
{
    if (index < 0 || index >= GetPanesCount())
        return std::nullopt;
    return m_panes[index]->Info();
}

bool CExtStatusControlBar::PaneInfoSet(int index, const StatusPane& info)
{
    const std::optional<StatusPane> previous = PaneInfoGet(index);
    if (!previous)
        return false;
    Pane* pane = m_panes[index].get();
    pane->Apply(info);
    if (info.stretch != previous->stretch) {
        // The bar takes a stretch factor only with a new widget.
        removeWidget(pane);
        insertPermanentWidget(index, pane, info.stretch ? 1 : 0);
        pane->show();
    }
    return true;
}

void CExtStatusControlBar::SetPaneWidth(int index, int width)
{
    ChangePane(index, [width](StatusPane& pane) { pane.width = width; });
}

void CExtStatusControlBar::SetPaneText(int index, const QString& text)
{
    ChangePane(index, [&text](StatusPane& pane) { pane.text = text; });
}

void CExtStatusControlBar::DisableControl(int index, bool enable)
{
    ChangePane(index, [enable](StatusPane& pane) { pane.disabled = !enable; });
}

void CExtStatusControlBar::ChangePane(int index, const std::function<void(StatusPane&)>& change)
{
    if (std::optional<StatusPane> info = PaneInfoGet(index)) {
        change(*info);
        PaneInfoSet(index, *info);
    }
}

}  // namespace vexo
