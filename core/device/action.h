#pragma once

#include "core/device/change_count.h"
#include "core/device/realtime_record.h"
#include "core/platform/archive.h"
#include "core/platform/clock.h"

namespace vexo {

class CDiagramEntity;

enum class ActionType : int32_t {
    SingleControl = 0,
    SetUp = 1,
    Regulation = 2,
    ViewLink = 3,
    ExitSystem = 4,
    MultipleControl = 5,
    Task = 6,
};

/// Whether an action of that type is aimed at a variable, rather than at a screen, a task or nothing.
constexpr bool IsVariableTarget(ActionType type)
{
    return type == ActionType::SingleControl || type == ActionType::SetUp || type == ActionType::Regulation ||
           type == ActionType::MultipleControl;
}

enum class ExecuteState { NotSent = 0, Waiting = 1, Ended = 2 };

/// One command that an operator gives through an element: its stored definition, and the state of one
/// sending.
class CAction : public Serializable
{
public:
    static constexpr std::string_view kClassName = "CAction";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override;

    /// Takes everything but the slot, the backup, the reply and whether the result was shown.
    void Copy(const CAction& source);
    std::unique_ptr<CAction> Clone() const;

    // The definition

    ActionType GetActionType() const { return m_type; }
    void SetActionType(ActionType type)
    {
        m_type = type;
        ChangeCount::Advance();
    }
    const QString& GetCaption() const { return m_caption; }
    void SetCaption(const QString& caption) { m_caption = caption; }
    /// The variable, screen or task that the action is aimed at.
    const QString& GetActionVariant() const { return m_variable; }
    void SetActionVariant(const QString& name)
    {
        m_variable = name;
        ChangeCount::Advance();
    }
    /// The target as older files name it: by its device item.
    const QString& GetActionVariant_OldVersion() const { return m_olderVariable; }
    void SetActionVariant_OldVersion(const QString& name) { m_olderVariable = name; }
    const QString& GetDevOnlyOneID() const { return m_deviceId; }
    void SetDevOnlyOneID(const QString& id) { m_deviceId = id; }
    /// A digital write sends the opposite of the item's present state instead of the value.
    bool IsInvert() const { return m_invert; }
    void SetInvert(bool invert) { m_invert = invert; }
    bool GetAODoubleControl() const { return m_aoDoubleControl; }
    void SetAODoubleControl(bool on) { m_aoDoubleControl = on; }
    const QString& GetHintError() const { return m_errorHint; }
    void SetHintError(const QString& hint) { m_errorHint = hint; }
    const QString& GetHintOK() const { return m_successHint; }
    void SetHintOK(const QString& hint) { m_successHint = hint; }
    /// Whether the end of the action becomes an event.
    bool GetNeedExecuteResult() const { return m_reportsResult; }
    void SetNeedExecuteResult(bool report) { m_reportsResult = report; }
    bool IsNeedInputData() const { return m_needsInput; }
    void SetNeedInputData(bool needed) { m_needsInput = needed; }

    // The value to write, as a text and as a number; setting either sets both

    const QString& GetActionValue() const;
    void SetActionValue(const QString& text);
    double GetVariantValue() const { return m_value.number; }
    void SetVariantValue(double value);
    void BackupVariantValue() { m_backup = m_value; }
    void RestoreVariantValue()
    {
        m_value = m_backup;
        ChangeCount::Advance();
    }
    /// Whether the value follows that of the variable during a run.
    bool GetActionValueCanUpdate() const { return m_valueCanUpdate; }
    void SetActionValueCanUpdate(bool follows)
    {
        m_valueCanUpdate = follows;
        ChangeCount::Advance();
    }

    // One sending

    /// The element that produced the action; null once it is gone.
    std::shared_ptr<CDiagramEntity> GetOwner() const { return m_owner.lock(); }
    void SetOwner(std::weak_ptr<CDiagramEntity> owner) { m_owner = std::move(owner); }
    /// Which of its element's three actions this is.
    int GetActionTypeForEntity() const { return m_slot; }
    void SetActionTypeForEntity(int slot) { m_slot = slot; }

    ExecuteState GetExecuteFlag() const { return m_state; }
    void SetExecuteFlag(ExecuteState state) { m_state = state; }
    bool IsExecuteEnd() const { return m_state == ExecuteState::Ended; }
    bool GetExecuteResult() const { return m_succeeded; }
    void SetExecuteResult(bool succeeded) { m_succeeded = succeeded; }
    const SYSTEMTIME& GetExecuteTime() const { return m_executeTime; }
    void SetExecuteTime(const SYSTEMTIME& time);
    /// Milliseconds since `SetExecuteTime`, whatever happened to the local time meanwhile.
    int64_t GetWaitedMs() const;
    bool IsShowed() const { return m_shown; }
    void SetShowed(bool shown) { m_shown = shown; }
    bool IsSelected() const { return m_selected; }
    void Select(bool selected) { m_selected = selected; }

    /// The link and command texts by which the reply is recognised.
    void SetExecuteParams(const QString& link, const QString& command);
    const QString& GetExecuteLink() const { return m_link; }
    const QString& GetExecuteCommand() const { return m_command; }
    /// Takes the texts whole, or shortened as a record carries them.
    bool FromExecuteParams(QByteArrayView link, QByteArrayView command) const;
    /// The tag sent with the command. An empty text changes nothing.
    void SetAdditionalParams(const QString& tag);
    bool FromAdditionalParams(QByteArrayView tag) const;

    /// A request for a block parameter or a password, whose maker reads the reply.
    bool IsBlockParam() const { return m_isBlockParam; }
    void SetBlockParam(bool isBlockParam) { m_isBlockParam = isBlockParam; }
    /// Keeps the record if it answers such a request.
    bool UpdateBlockParamData(const SHAREMEMORYDATA& record);
    /// All zero until a record was kept.
    const SHAREMEMORYDATA& GetBlockParamData() const;

private:
    enum Flag : size_t { kHasCaption, kHasValueCanUpdate };

    struct Value {
        /// Made from the number when first read after `SetVariantValue`, as a run offers a following action
        /// each change of its variable and the text is read only to send it.
        mutable QString text = QStringLiteral("0");
        double number = 0;
        bool isFormatted = true;  ///< the text was made from the number
        mutable bool isTextDue = false;
    };

    FlagBlock<100> m_flags{kFlagFill, {kHasCaption, kHasValueCanUpdate}};
    ActionType m_type = ActionType::SingleControl;
    QString m_caption;
    QString m_variable;
    QString m_olderVariable;
    QString m_deviceId;
    QString m_errorHint;
    QString m_successHint;
    bool m_invert = false;
    bool m_aoDoubleControl = false;
    bool m_reportsResult = true;
    bool m_needsInput = true;
    bool m_valueCanUpdate = true;
    Value m_value;
    Value m_backup;

    std::weak_ptr<CDiagramEntity> m_owner;
    int m_slot = 0;
    ExecuteState m_state = ExecuteState::NotSent;
    bool m_succeeded = false;
    bool m_shown = false;
    bool m_selected = false;
    bool m_isBlockParam = false;
    SYSTEMTIME m_executeTime;
    int64_t m_sentAtMs = 0;
    QString m_link;
    QString m_command;
    QString m_tag;
    std::shared_ptr<const SHAREMEMORYDATA> m_reply;
};

}  // namespace vexo
