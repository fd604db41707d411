#pragma once

#include <QString>

#include <functional>

namespace vexo {

/// How scripts and their start conditions reach the project's variables. Called on the main thread only.
struct ScriptVariables {
    /// Over the accessors of a main frame or a project, which must outlive the script host.
    template <class Owner>
    static ScriptVariables Of(Owner& owner)
    {
        return {
            [&owner](const QString& name) -> bool { return owner.IsVariableExist_Analog(name); },
            [&owner](const QString& name) -> bool { return owner.IsVariableExist_Digital(name); },
            [&owner](const QString& name) { return owner.GetVariableValue(name); },
            [&owner](const QString& name) { return owner.GetVariableValue_Analog(name); },
            [&owner](const QString& name) { return owner.GetVariableValue_Digital(name); },
            [&owner](const QString& name, double value) { owner.SetVariableValue_Analog(name, value); },
            [&owner](const QString& name, int value) { owner.SetVariableValue_Digital(name, value); },
        };
    }

    std::function<bool(const QString&)> isAnalog;
    std::function<bool(const QString&)> isDigital;
    std::function<double(const QString&)> getAny;
    std::function<double(const QString&)> getAnalog;
    std::function<int(const QString&)> getDigital;
    std::function<void(const QString&, double)> setAnalog;
    std::function<void(const QString&, int)> setDigital;
};

}  // namespace vexo
