#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace vexo::script {

enum class VariableKind { Analog, Digital };

/// The arguments of `MsgBox`.
struct Message {
    QString text;
    QString title;
    int style = 0;  ///< a sum of vbYesNo, vbQuestion, vbDefaultButton2 and their like
};

/// The results of `MsgBox`, under the values of vbOK to vbNo.
enum class MessageAnswer { Ok = 1, Cancel, Abort, Retry, Ignore, Yes, No };

/// Everything that a script can reach outside itself. It is called on the thread that runs the script.
/// A call that waits must return early when the run is cancelled; its result is then not used.
class Host
{
public:
    virtual ~Host() = default;

    /// The kind of the project variable of that name, in any case; nothing for an ordinary script name.
    virtual std::optional<VariableKind> FindVariable(const QString& name) = 0;
    /// An unknown name reads as 0.
    virtual double ReadVariable(VariableKind kind, const QString& name) = 0;
    /// A write to an unknown name is ignored.
    virtual void WriteVariable(VariableKind kind, const QString& name, double value) = 0;

    virtual MessageAnswer ShowMessage(const Message& message) = 0;
    virtual void Sleep(std::chrono::milliseconds duration) = 0;
    virtual QDateTime LocalTime() = 0;
};

}  // namespace vexo::script
