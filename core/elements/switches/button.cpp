#include "core/elements/switches/button.h"

#include "core/diagram/element_kinds.h"
#include "core/elements/switches/bevel_button.h"
#include "core/platform/painter.h"

namespace vexo {

CDrawButton::CDrawButton()
{
    m_designColors.fore = m_currentColors.fore = kWhite;
    m_designColors.back = m_currentColors.back = kLightGray;
    m_variable.useValue = false;
    m_variable.name = QStringLiteral("Button");
    SetAllowActionType(AllowedActions::All);
}

void CDrawButton::Serialize(Archive& archive)
{
    SerializeHead(archive, {kHasDownWithValue});
    if (m_flags.Announces(kHasDownWithValue))
        archive.Transfer(m_downWithValue);
}

void CDrawButton::Draw(Painter& painter, const Rect& rect)
{
    constexpr qsizetype kLongestCaption = 99;
    const bool sunken = m_downWithValue ? m_variable.useValue && GetValue() != 0 : IsButtonDown();
    PaintBevelButton(painter, rect, m_currentColors.back, m_designColors.back, sunken);
    painter.SetBkMode(BkMode::Transparent);
    const Painter::Scope scope(painter);
    const QString caption = GetVariableShow().left(kLongestCaption);
    const Rect place =
        CutBevelCaption(painter, rect, IsButtonDown(), GetLogFont().Scaled(GetZoom()), caption);
    DrawText(painter, place, m_currentColors.fore, caption);
}

const KindRegistration kRegistration{KindRow<CDrawButton>()};

}  // namespace vexo
