#pragma once

#include "core/device/change_count.h"
#include "core/diagram/variable_renames.h"
#include "core/model/resolved_name.h"
#include "core/platform/archive.h"
#include "core/platform/clock.h"

#include <array>
#include <limits>
#include <optional>

namespace vexo {

/// One condition of an alarm. A slot without a variable is not in use.
struct ALARMEVENTLOGIC {
    QString variable;
    QString compare;       ///< ">", "<", ">=", "<=", "==" or "!="
    QString value;         ///< as the user typed it
    double threshold = 0;  ///< that text as a number; not stored
};

enum class AlarmEventType : int32_t { Condition = 0, Text = 1, CommStatus = 2 };

/// The definition of an alarm or event, one occurrence of it, or the entry that shows a device's link.
class CAlarmEventObj : public Serializable
{
public:
    static constexpr std::string_view kClassName = "CAlarmEventObj";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

    static constexpr int kStoredConditions = 5;
    static constexpr int kEvaluatedConditions = 3;
    /// No condition holds for this value.
    static constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

    /// Takes all but the flags and the link to a definition.
    void Copy(const CAlarmEventObj& source);
    std::unique_ptr<CAlarmEventObj> Clone() const;

    AlarmEventType GetType() const { return m_type; }
    void SetType(AlarmEventType type) { m_type = type; }
    const QString& GetCaption() const { return m_caption; }
    void SetCaption(const QString& caption) { m_caption = caption; }
    bool FromCaption(const QString& caption) const;

    // The definition

    /// Empties the caption and the conditions, for an editor to fill them anew.
    void Clear();
    /// Each fills its first free slot, if there is one. A word is "AND" or "OR".
    void AddCondition(const QString& variable, const QString& compare, const QString& value);
    void AddConditionLogic(const QString& word);
    const ALARMEVENTLOGIC& GetCondition(int index) const { return m_conditions.at(index); }
    /// The word that joins that condition to the next.
    const QString& GetConditionLogic(int index) const { return m_words.at(index); }
    void SetConditionLogic(int index, const QString& word)
    {
        m_words.at(index) = word;
        ChangeCount::Advance();
    }
    /// In every stored condition. True when anything changed.
    bool RenameVariables(const VariableRenames& renames);
    int GetVariableCount() const { return kEvaluatedConditions; }
    QString GetVariable(int index) const;
    /// The variable of an evaluated condition, as a run looks it up.
    const ResolvedName& GetConditionSource(int index) const
    {
        m_sources.at(index).Rename(m_conditions.at(index).variable);
        return m_sources.at(index);
    }
    /// As "T1 > 80 && P1 == 0".
    QString FormatCondition() const;
    bool FromCondition(const QString& text) const;

    /// Prepares the definition for a run.
    void Init();
    /// Whether the conditions, taken from left to right, hold for these values of their variables.
    bool UpdateVariableValue(const std::array<double, kEvaluatedConditions>& values) const;
    /// The same, but unknown when it turns on a value that is `kNoValue`.
    std::optional<bool> JudgeVariableValues(const std::array<double, kEvaluatedConditions>& values) const;
    /// True while the definition has an occurrence.
    bool GetProcessPosition() const { return m_isOccurring; }
    void SetProcessPosition(bool occurring)
    {
        m_isOccurring = occurring;
        ChangeCount::Advance();
    }

    // An occurrence

    /// Begins now, as the occurrence of `definition`, which must stay until `Stop`.
    void Start(CAlarmEventObj* definition);
    void Stop();
    /// Null once it has stopped.
    CAlarmEventObj* GetOriginalObj() const { return m_definition; }
    void SetOriginalObj(CAlarmEventObj* definition);
    const SYSTEMTIME& GetTimeBegin() const { return m_begin; }
    const SYSTEMTIME& GetTimeEnd() const { return m_end; }
    void SetTimeEnd(const SYSTEMTIME& time) { m_end = time; }
    /// Empty for no time.
    static QString FormatTime(const SYSTEMTIME& time);
    QString FormatTime_Begin() const;
    QString FormatTime_End() const;
    bool IsSame(const CAlarmEventObj& other) const;

    // The entry of a link

    /// "OK" or "ERROR".
    QString GetCommStatus() const { return m_isLinkUp ? QStringLiteral("OK") : QStringLiteral("ERROR"); }
    void SetCommStatus(const QString& text);
    void SetCommStatus(int flag) { m_statusFlag = flag; }
    bool FromCommStatus(const QString& text) const;

private:
    enum Flag : size_t { kHasStatusFlag };

    void ForgetRun();

    FlagBlock<100> m_flags{kFlagFill, {kHasStatusFlag}};
    AlarmEventType m_type = AlarmEventType::Condition;
    SYSTEMTIME m_begin;
    SYSTEMTIME m_end;
    QString m_caption;
    QString m_secondText;
    std::array<ALARMEVENTLOGIC, kStoredConditions> m_conditions;
    std::array<QString, kStoredConditions> m_words;
    int32_t m_statusFlag = 0;
    mutable std::array<ResolvedName, kEvaluatedConditions> m_sources;

    CAlarmEventObj* m_definition = nullptr;
    bool m_isOccurring = false;
    bool m_isLinkUp = false;
};

using AlarmEventList = std::vector<std::unique_ptr<CAlarmEventObj>>;

}  // namespace vexo
