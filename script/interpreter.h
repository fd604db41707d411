#pragma once

#include "script/error.h"

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace vexo::script {

class Host;
struct Environment;
struct Program;

/// Runs scripts one after another. They share their global variables and procedures, which live as long
/// as the interpreter does. One thread uses it at a time.
class Interpreter
{
public:
    /// The stack that the running thread must have.
    static constexpr std::size_t kStackBytes = 8 << 20;

    explicit Interpreter(Host& host);
    ~Interpreter();

    /// Offers scripts one more Sub, which takes one value as a text.
    void DefineTextProcedure(const QString& name, std::function<void(const QString&)> procedure);

    /// Returns the error that ended the script, if any. A request to stop ends it at once, without an error.
    std::optional<ScriptError> Run(const Program& program, std::stop_token stop = {});
    /// Parses the text and runs it.
    std::optional<ScriptError> Run(QStringView source, std::stop_token stop = {});

private:
    std::unique_ptr<Environment> m_environment;
};

}  // namespace vexo::script
