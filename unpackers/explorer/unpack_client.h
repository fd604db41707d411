#pragma once

#include "package/tools/tool_runner.h"
#include "package/unpack/listing.h"
#include "package/unpack/string_table.h"

#include <optional>

namespace vexo {

/// Runs the unpack tool for the explorer. A run that fails is reported to the user before its caller hears of
/// it.
class UnpackClient : public QObject
{
    Q_OBJECT

public:
    explicit UnpackClient(const StringTable& texts);

    /// Tells the user when the tool is missing.
    bool RequireTool() const;
    bool IsBusy() const { return m_runner.IsRunning(); }
    void Cancel() { m_runner.Cancel(); }

    void List(const QString& package, const QString& parameters,
              const std::function<void(const std::optional<Listing>&)>& done);
    /// Without paths, everything is extracted.
    void Extract(const QString& package, const QString& parameters, const QString& folder,
                 const QStringList& paths, const std::function<void(bool succeeded)>& done);
    void ShowHelp(const std::function<void()>& done);

signals:
    void Logged(const QString& piece);

private:
    ToolCommand Command() const;
    void Run(const ToolCommand& command, bool logged, const ToolRunner::Completion& done);
    /// The tool's exit code and its words, outside the names of the files, must say that all went well.
    bool Succeeded(const ToolResult& result) const;
    QString ToolWords(const QString& output) const;
    QString Complaint(const ToolResult& result) const;

    StringTable m_texts;
    ToolRunner m_runner;
    bool m_logged = false;
    /// Of the package listed last, whose names the output of an extraction holds.
    QStringList m_listedPaths;
};

}  // namespace vexo
