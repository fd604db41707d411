#include "designer/pages/general_pages.h"

#include "core/dialogelements/block_param_element.h"
#include "core/dialogelements/data_set.h"
#include "designer/pages/action_dialog.h"

#include <QCheckBox>
#include <QPushButton>

namespace vexo {
namespace {

/// One gesture: whether it is the one that acts, and the button that defines its action.
class GestureField : public ElementField
{
public:
    GestureField(ElementDraft& draft, ActionSlot slot, const QString& label)
        : ElementField(draft)
        , m_slot(slot)
        , m_enabled(new QCheckBox(label))
        , m_define(MakeButton("Set", [this] { Define(); }))
    {
        AddControl(m_enabled);
        AddControl(m_define, 0);
        m_define->setToolTip("Define the action");
        m_enabled->setEnabled(!dynamic_cast<const CDEDiagramDataSet*>(&Draft()));
        connect(m_enabled, &QCheckBox::clicked, this, &GestureField::Enable);
    }

    void Refresh() override
    {
        m_enabled->setChecked(Draft().GetActionEnable(m_slot));
        m_define->setEnabled(m_enabled->isChecked());
    }

private:
    void Enable(bool enabled)
    {
        RecordStep([slot = m_slot, enabled](CDiagramEntity& element) {
            for (const ActionSlot other : kActionSlots)
                element.SetActionEnable(other, !enabled && element.GetActionEnable(other));
            element.SetActionEnable(slot, enabled);
        });
    }

    void Define()
    {
        CActionDlg dialog(Project(), Draft().GetAction_Real(m_slot), Draft().GetAllowActionType(), this);
        if (!dialog.DoModal())
            return;
        RecordStep([slot = m_slot, action = dialog.GetAction()](CDiagramEntity& element) {
            element.SetAction(slot, action);
        });
    }

    ActionSlot m_slot;
    QCheckBox* m_enabled;
    QPushButton* m_define;
};

}  // namespace

void CPropertyEntityAction::Describe(PageBuilder<CDiagramEntity>& page)
{
    constexpr std::pair<ActionSlot, const char*> kGestures[] = {
        {ActionSlot::Press, "Click down"}, {ActionSlot::Release, "Popup"}, {ActionSlot::Drag, "Mouse move"}};
    const auto isEditable = [](const CDiagramEntity& element) {
        return !dynamic_cast<const CDiagramBlockParam*>(&element);
    };

    page.Group("Action");
    for (const auto& [slot, label] : kGestures)
        page.AddWide(label, new GestureField(page.Draft(), slot, label)).EnabledIf(isEditable);
    page.NextColumn();  // left empty, so that each button stays near its gesture
}

}  // namespace vexo
