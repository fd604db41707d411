#include "core/elements/pictures/multi_state_bitmap.h"

#include "core/diagram/element_kinds.h"
namespace vexo {

CDrawBitmapMulti::CDrawBitmapMulti()
{
    Init_Bitmap();
}

void CDrawBitmapMulti::Serialize(Archive& archive)
{
    SerializeHead(archive);
    archive.Transfer(m_defaultFile);
    for (MULTILOGICBITMAP& slot : m_slots)
        archive.Transfer(slot.logic, slot.file);
    if (archive.IsLoading())
        Init_Bitmap();
}

void CDrawBitmapMulti::Init_Bitmap()
{
    m_usedSlots.clear();
    for (size_t slot = 0; slot < m_slots.size(); ++slot) {
        if (m_slots[slot] != MULTILOGICBITMAP{})
            m_usedSlots.push_back(slot);
    }
    m_shown = 0;
    LoadPictures();
}

QStringList CDrawBitmapMulti::GetPictureNames() const
{
    QStringList names{m_defaultFile};
    for (const size_t slot : m_usedSlots)
        names.append(m_slots[slot].file);
    return names;
}

void CDrawBitmapMulti::SetRuning(bool running)
{
    PictureElement::SetRuning(running);
    m_shown = 0;
}

bool CDrawBitmapMulti::RenameVariables(const VariableRenames& renames)
{
    bool renamed = PictureElement::RenameVariables(renames);
    for (MULTILOGICBITMAP& state : m_slots)
        renamed = renames.ApplyToFormula(state.logic) || renamed;
    return renamed;
}

QString CDrawBitmapMulti::GetLogicVariable(int index) const
{
    return index >= 0 && index < GetLogicVariableCount() ? m_slots[m_usedSlots[index]].logic : QString();
}

bool CDrawBitmapMulti::UpdateLogicVariableValue(std::span<const double> results)
{
    m_shown = 0;
    for (size_t i = 0; GetRuning() && i < std::min(results.size(), m_usedSlots.size()); ++i) {
        if (results[i] != 0)
            m_shown = i + 1;
    }
    return true;
}

void CDrawBitmapMulti::SetDefaultFile(const QString& name)
{
    m_defaultFile = name;
    Init_Bitmap();
}

std::vector<MULTILOGICBITMAP> CDrawBitmapMulti::GetLogicBitmaps() const
{
    std::vector<MULTILOGICBITMAP> states;
    for (const size_t slot : m_usedSlots)
        states.push_back(m_slots[slot]);
    return states;
}

void CDrawBitmapMulti::SetLogicBitmaps(const std::vector<MULTILOGICBITMAP>& states)
{
    m_slots = {};
    for (const MULTILOGICBITMAP& state : states)
        PutIntoFreeSlot(state);
    Init_Bitmap();
}

std::optional<MULTILOGICBITMAP> CDrawBitmapMulti::GetLogicBitmap(int slot) const
{
    return slot >= 0 && slot < kMaxStates ? std::optional(m_slots[slot]) : std::nullopt;
}

void CDrawBitmapMulti::AddLogicBitmap(const QString& formula, const QString& file)
{
    PutIntoFreeSlot({formula, file});
    Init_Bitmap();
}

void CDrawBitmapMulti::PutIntoFreeSlot(const MULTILOGICBITMAP& state)
{
    const auto slot = std::ranges::find(m_slots, MULTILOGICBITMAP{});
    if (slot != m_slots.end() && !state.logic.isEmpty() && !state.file.isEmpty())
        *slot = state;
}

const KindRegistration kRegistration{KindRow<CDrawBitmapMulti>()};

}  // namespace vexo
