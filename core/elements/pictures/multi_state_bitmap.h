#pragma once

#include "core/elements/pictures/picture_element.h"

namespace vexo {

/// A picture for each of several formulas. The last that holds is shown, else the default picture.
class CDrawBitmapMulti : public Element<CDrawBitmapMulti, PictureElement>
{
public:
    static constexpr KindInfo kInfo{1046, "CDrawBitmapMulti", "LOGICSWITCHBITMAP", "LOGICSWITCHBITMAP",
                                    "LogicSwitchBitmap"};
    static constexpr int kMaxStates = 50;

    CDrawBitmapMulti();

    void Serialize(Archive& archive) override;
    void SetRuning(bool running) override;

    /// The formulas are those of the slots in use, whatever the gaps between them.
    int GetLogicVariableCount() const override { return static_cast<int>(m_usedSlots.size()); }
    QString GetLogicVariable(int index = 0) const override;
    bool UpdateLogicVariableValue(std::span<const double> results) override;
    bool RenameVariables(const VariableRenames& renames) override;

    const QString& GetDefaultFile() const { return m_defaultFile; }
    void SetDefaultFile(const QString& name);
    /// The slots in use. Setting keeps what `AddLogicBitmap` would.
    std::vector<MULTILOGICBITMAP> GetLogicBitmaps() const;
    void SetLogicBitmaps(const std::vector<MULTILOGICBITMAP>& states);

    static int GetLogicBitmapCountMax() { return kMaxStates; }
    std::optional<MULTILOGICBITMAP> GetLogicBitmap(int slot) const;
    void ClearLogicBitmap() { SetLogicBitmaps({}); }
    /// Takes the first free slot. Ignored when there is none, or when either text is empty.
    void AddLogicBitmap(const QString& formula, const QString& file);
    /// Reads the files again and goes back to the default picture.
    void Init_Bitmap();

private:
    QStringList GetPictureNames() const override;
    size_t GetShownIndex() const override { return m_shown; }
    void PutIntoFreeSlot(const MULTILOGICBITMAP& state);

    QString m_defaultFile = QStringLiteral("start.bmp");
    std::array<MULTILOGICBITMAP, kMaxStates> m_slots;
    std::vector<size_t> m_usedSlots;
    size_t m_shown = 0;
};

}  // namespace vexo
