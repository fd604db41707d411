#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace vexo {

class CAction;
class CLinquevardDll;
class CProjectObj;
class CVexoDeviceV2Obj;
struct SHAREMEMORYDATA;
struct VariableWrite;

/// Lets the element that made the action take values again. Whoever drops an action unsent calls it.
void ReleaseOwner(const CAction& action);

/// Carries out the actions of one run, and keeps each until its replies have come or its time is up.
class ActionRunner
{
public:
    static constexpr int kTimeoutMs = 2000;

    /// `onEnded` hears of each action once, when it has its result.
    ActionRunner(CProjectObj& project, CLinquevardDll& comm, std::function<void(CAction&)> onEnded);
    /// What still waits ends as failed, unreported.
    ~ActionRunner();
    Q_DISABLE_COPY_MOVE(ActionRunner)

    /// Writes the action's variable, or the variables of its task.
    void Execute(std::shared_ptr<CAction> action);
    /// Sends a command whose reply the caller will read from the action. Null when it cannot be sent.
    std::shared_ptr<CAction> Request(const CVexoDeviceV2Obj& device, const QString& command,
                                     const QString& tagWord, const QString& caption);
    /// Keeps an action that someone else has sent, under its execute parameters.
    void AddActionToWaitArray(std::shared_ptr<CAction> action);
    /// Stops waiting for it, without a result.
    void RemoveAction(const CAction* action);

    /// Whether an operator's write or task still waits for its reply.
    bool IsWriting() const;

    /// Takes the reply to a one-time command.
    void UpdateActionData(const SHAREMEMORYDATA& record);
    /// Ends the actions whose time is up.
    void Scan_Action();

private:
    /// A command under way, in the texts that its reply will carry.
    struct Sent {
        Sent(const QString& linkText, const QString& commandText, const QString& tagText = {});
        bool IsAnsweredBy(const SHAREMEMORYDATA& record) const;

        QString linkParameter;  ///< as the device gives it
        QByteArray link;
        QByteArray command;
        QByteArray tag;  ///< empty when any will do
    };

    /// A line of a task that waits for the line before it on the same link.
    struct Held {
        QString link;
        QString command;
        QString tag;
    };

    struct Waiting {
        std::shared_ptr<CAction> action;
        std::vector<Sent> unanswered;
        /// The library sends a command only while its reply can still come within the action's time-out,
        /// counted from the moment it was given. A line given at once with those before it on its link would
        /// lose the time that they take, while the action waits that long anew after each reply. So a task
        /// gives each link one line at a time.
        std::vector<Held> held;
        bool hasFailed = false;
    };

    bool PushAction2Device(Waiting& entry, const VariableWrite& write);
    bool Send(Waiting& entry, const CVexoDeviceV2Obj& device, const QString& command, const QString& tag);
    bool Submit(Waiting& entry, const QString& link, const QString& command, const QString& tag);
    /// Gives the link the next line of the entry that waits for it.
    void SendNextHeld(Waiting& entry, const QString& link);
    void Wait(Waiting entry);
    void End(CAction& action, bool succeeded);

    CProjectObj& m_project;
    CLinquevardDll& m_comm;
    std::function<void(CAction&)> m_onEnded;
    std::vector<Waiting> m_waiting;
};

}  // namespace vexo
