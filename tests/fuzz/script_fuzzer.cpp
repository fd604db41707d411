#include "script/host.h"
#include "script/interpreter.h"
#include "script/syntax/lexer.h"
#include "script/syntax/parser.h"

#include <QThread>

#include <cstdlib>

namespace vexo::script {
namespace {

/// How long a script may run before it is asked to stop, which must end it at once.
constexpr std::chrono::milliseconds kRunTime(50);

/// Two project variables, and a user who answers at once.
class FuzzHost : public Host
{
public:
    std::optional<VariableKind> FindVariable(const QString& name) override
    {
        if (name.compare(u"Level", Qt::CaseInsensitive) == 0)
            return VariableKind::Analog;
        if (name.compare(u"Pump", Qt::CaseInsensitive) == 0)
            return VariableKind::Digital;
        return std::nullopt;
    }
    double ReadVariable(VariableKind kind, const QString&) override
    {
        return kind == VariableKind::Analog ? m_level : m_pump;
    }
    void WriteVariable(VariableKind kind, const QString&, double value) override
    {
        (kind == VariableKind::Analog ? m_level : m_pump) = value;
    }
    MessageAnswer ShowMessage(const Message& message) override
    {
        return message.style % 2 ? MessageAnswer::Cancel : MessageAnswer::Ok;
    }
    void Sleep(std::chrono::milliseconds) override {}
    QDateTime LocalTime() override { return {QDate(2024, 2, 29), QTime(13, 5, 9)}; }

private:
    double m_level = 10;
    double m_pump = 0;
};

/// Runs the program twice in one interpreter, as a script runs again and again, on a thread with the stack
/// that scripts are given, and asks it to stop when its time is up.
void RunTwice(const Program& program)
{
    FuzzHost host;
    Interpreter interpreter(host);
    interpreter.DefineTextProcedure("Echo", [](const QString&) {});
    std::stop_source stop;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        for (int run = 0; run < 2 && !stop.stop_requested(); ++run)
            interpreter.Run(program, stop.get_token());
    }));
    thread->setStackSize(Interpreter::kStackBytes);
    thread->start();
    if (!thread->wait(QDeadlineTimer(kRunTime))) {
        stop.request_stop();
        thread->wait();
    }
}

}  // namespace
}  // namespace vexo::script

/// Any text either parses or gives an error on one of its lines, and its tokens lie in order inside it. What
/// parses runs without a fault, and ends when it is asked to stop.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vexo::script;
    const QString source =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    int end = 0;
    for (const Token& token : Tokenize(source)) {
        if (token.start < end || token.start + token.length > source.size())
            std::abort();
        end = token.start + token.length;
    }

    const ParseResult result = Parse(source);
    if (!result.program == !result.error)
        std::abort();
    const qsizetype lines = source.count('\n') + source.count('\r') + 1;
    if (result.error && (result.error->line < 1 || result.error->line > lines))
        std::abort();
    if (result.program)
        RunTwice(*result.program);
    return 0;
}
