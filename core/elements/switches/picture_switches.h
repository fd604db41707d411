#pragma once

#include "core/elements/pictures/picture_element.h"

namespace vexo {

enum class SwitchType : int32_t { Button = 0, Knife = 1, Gear = 2, UserDefined = 3 };

/// The names of the two pictures of a switch.
struct SwitchFiles {
    QString on;
    QString off;

    friend bool operator==(const SwitchFiles&, const SwitchFiles&) = default;
};

/// A switch drawn from one of the three shipped pairs of pictures, or from a pair of the user's.
class PictureSwitch : public PictureElement
{
public:
    SwitchType GetSwitchType() const { return m_type; }
    void SetSwitchType(SwitchType type);
    /// Empty for an unknown type.
    SwitchFiles GetSwitchFile(SwitchType type) const;

    void SetUserDefineButton(const QString& on, const QString& off);
    const QString& GetUserOnFile() const { return m_userFiles.on; }
    void SetUserOnFile(const QString& name) { SetUserDefineButton(name, m_userFiles.off); }
    const QString& GetUserOffFile() const { return m_userFiles.off; }
    void SetUserOffFile(const QString& name) { SetUserDefineButton(m_userFiles.on, name); }

protected:
    enum Flag : size_t { kHasUserFiles, kHasFixedValues };

    void SerializeSwitch(Archive& archive, std::initializer_list<size_t> announced);

private:
    virtual bool LooksOn() const { return IsValueOn(); }
    QStringList GetPictureNames() const final;
    size_t GetShownIndex() const final { return LooksOn() ? 1 : 0; }

    SwitchType m_type = SwitchType::Button;
    SwitchFiles m_userFiles;
};

/// A switch that shows its variable, and does on a click whatever its actions say.
class CDrawButtonSwitch : public Element<CDrawButtonSwitch, PictureSwitch>
{
public:
    static constexpr KindInfo kInfo{1033, "CDrawButtonSwitch", "ButtonSwitch", "ButtonSwitch",
                                    "ButtonSwitch"};

    CDrawButtonSwitch();

    void Serialize(Archive& archive) override;
};

/// A momentary switch: pressing it writes 1 to its variable, and releasing it 0.
class CDrawInstantSwitch : public Element<CDrawInstantSwitch, PictureSwitch>
{
public:
    static constexpr KindInfo kInfo{1045, "CDrawInstantSwitch", "InstantSwitch", "InstantSwitch",
                                    "InstantSwitch"};

    CDrawInstantSwitch();

    void Serialize(Archive& archive) override;
    bool IsUseAlarm() const override { return false; }
    bool IsUseVariable_Analog() const override { return false; }

    /// Aims the two actions at a variable. An empty name disables them.
    void InitAction(const QString& variable, const QString& olderVariable);

private:
    bool LooksOn() const override { return IsValueOn() || (GetRuning() && IsButtonDown()); }
};

/// Shows one picture while a formula holds, and another while it does not.
class CDrawSwitchIndicator : public Element<CDrawSwitchIndicator, PictureElement>
{
public:
    static constexpr KindInfo kInfo{1040, "CDrawSwitchIndicator", "SwitchIndicator", "SwitchIndicator",
                                    "SwitchIndicator"};

    CDrawSwitchIndicator();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    bool IsHaveColor() const override { return true; }

    int GetLogicVariableCount() const override { return 1; }
    QString GetLogicVariable(int /*index*/ = 0) const override { return m_logic; }
    void SetLogicVariable(const QString& formula) override { m_logic = formula; }
    /// Without a formula the element goes by its variable.
    bool UpdateLogicVariableValue(std::span<const double> results) override;

    const SwitchFiles& GetFiles() const { return m_files; }
    void SetFiles(const SwitchFiles& files);
    bool GetTransparentEnable() const { return m_transparent; }
    void SetTransparentEnable(bool transparent) { m_transparent = transparent; }
    Color GetColorMask() const { return m_mask; }
    void SetColorMask(Color color) { m_mask = color; }

private:
    QStringList GetPictureNames() const override { return {m_files.off, m_files.on}; }
    size_t GetShownIndex() const override { return IsValueOn() ? 1 : 0; }

    QString m_logic;
    SwitchFiles m_files;
    Color m_mask = kBlack;
    bool m_transparent = false;
};

}  // namespace vexo
