#pragma once

#include "core/diagram/variable_renames.h"
#include "core/platform/archive.h"

namespace vexo {

/// When a script runs. One that is not conditional is periodic, whatever `periodic` says.
struct SCRIPTCONDITION {
    bool enabled = false;
    bool periodic = false;
    bool onCondition = true;
    int32_t period = -1;  ///< milliseconds
    QString condition;    ///< a formula

    friend bool operator==(const SCRIPTCONDITION&, const SCRIPTCONDITION&) = default;
};

/// A script of the project: its name, when it runs, and its text.
class CScriptObj : public Serializable
{
public:
    static constexpr std::string_view kClassName = "CScriptObj";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

    void Copy(const CScriptObj& source) { *this = source; }
    std::unique_ptr<CScriptObj> Clone() const { return std::make_unique<CScriptObj>(*this); }

    const QString& GetName() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    bool FromName(const QString& name) const;
    const SCRIPTCONDITION& GetCondition() const { return m_condition; }
    void SetCondition(const SCRIPTCONDITION& condition) { m_condition = condition; }
    /// One entry for each line.
    const QStringList& GetScript() const { return m_lines; }
    void SetScript(const QStringList& lines) { m_lines = lines; }

    /// Appends whatever in the text or the condition may be the name of a variable.
    void CollectVariables(QStringList& names) const;
    /// Whether the text may name one of the renamed variables.
    bool TextNamesAny(const VariableRenames& renames) const;
    /// In the condition alone: a text is the engineer's to rewrite. True when it changed.
    bool RenameInCondition(const VariableRenames& renames)
    {
        return renames.ApplyToFormula(m_condition.condition);
    }

private:
    FlagBlock<100> m_flags{kFlagFill};
    SCRIPTCONDITION m_condition;
    QString m_name;
    QStringList m_lines;
};

using ScriptList = std::vector<std::unique_ptr<CScriptObj>>;

}  // namespace vexo
