#pragma once

#include "core/dialogelements/value_label.h"

namespace vexo {

/// A text of several lines in which " @Name" stands for the value of that variable during a run.
class CDEDiagramText : public Element<CDEDiagramText, ValueLabel>
{
public:
    static constexpr KindInfo kInfo{521, "CDEDiagramText", "TEXT", "TEXT", "text"};
    /// Further references stay as they are written.
    static constexpr size_t kMaxReferences = 100;

    CDEDiagramText();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    Rect GetPaintBounds(double zoom) const override;
    bool IsHollow() const override { return m_transparent; }

    /// The memo is kept, and stored, in place of the name of a variable.
    QString GetMemo() const { return m_variable.name; }
    void SetMemo(const QString& memo);
    void SetVariable(const QString& memo) override { SetMemo(memo); }
    /// Degrees, counter-clockwise.
    float GetAngle() const { return m_angle; }
    void SetAngle(float angle) { m_angle = angle; }

    void SetRuning(bool running) override;
    int GetVariableCount() const override { return static_cast<int>(m_references.size()); }
    QString GetVariable(int index = 0) const override;
    bool IsUseVariableValue() const override { return !m_references.empty(); }
    bool UpdateVariableValue(const QString& name, double value) override;
    /// Rewrites the names after "@" in the memo, and nothing else of it.
    bool RenameVariables(const VariableRenames& renames) override;
    bool UpdateVariableValues(std::span<const double> values) override;
    void DoSomethingAfterUpdateValue() override;
    /// The memo, in a run with the values in it.
    QString GetVariableShow() const override { return GetRuning() ? m_displayText : m_variable.name; }

private:
    struct Reference {
        qsizetype position = 0;  ///< of the "@" in the memo
        QString name;
        double value = 0;
    };

    void Parse();
    QString Substitute(const std::function<QString(double)>& format) const;
    bool IsTurned() const;
    LOGFONT GetTurnedFont() const;
    void DrawTurned(Painter& painter, const Rect& rect) const;

    float m_angle = 0;
    std::vector<Reference> m_references;
    QString m_displayText;
    QString m_longestText;  ///< the memo with the longest value for each reference
};

}  // namespace vexo
