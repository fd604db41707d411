#pragma once

#include "compile/package_form.h"
#include "package/tools/tool_runner.h"

namespace vexo {

/// Builds a package: publishes the project, writes the station's settings and the script, runs the compiler.
class PackageBuild : public QObject
{
    Q_OBJECT

public:
    PackageBuild();
    /// Ends a running compiler and removes the script.
    ~PackageBuild() override;

    /// Does nothing while a build runs; otherwise Finished follows, possibly at once.
    void Start(const PackageForm& form);
    bool IsRunning() const { return m_runner.IsRunning(); }

signals:
    void OutputReceived(const QString& piece);
    /// The failure is empty when the package was written.
    void Finished(const QString& failure);

private:
    ToolRunner m_runner;
};

/// What the engineer is told when a project cannot be published.
QString ConversionFailure(const QString& projectFile);

}  // namespace vexo
