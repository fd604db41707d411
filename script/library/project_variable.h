#pragma once

#include "script/host.h"
#include "script/values/value.h"

namespace vexo::script {

/// A variable of the project as scripts see it: an analog one is a Double, and a digital one an Integer.
struct ProjectVariable {
    Value Read() const;
    void Write(const Value& value) const;

    Host* host = nullptr;
    VariableKind kind = VariableKind::Analog;
    QString name;
};

}  // namespace vexo::script
