#pragma once

#include "script/library/project_variable.h"
#include "script/values/array_data.h"

namespace vexo::script {

/// A variable or a constant of a script.
struct Variable {
    Value value;
    bool isConstant = false;
    bool isFixedArray = false;
};

/// Where a value is read and written: a script variable, an element of one, or a project variable.
/// An element is found anew at each use, so a ByRef argument stays safe when its array is resized.
class Place
{
public:
    explicit Place(Variable& variable);
    explicit Place(ProjectVariable variable);

    bool IsConstant() const { return m_variable && m_variable->isConstant; }
    bool IsProjectVariable() const { return !m_variable; }
    /// Whether the place is a whole array that was declared with its bounds, which ReDim cannot change.
    bool IsFixedArray() const;

    /// Narrows the place to one element of the array that it holds.
    void Subscript(Subscripts subscripts);

    Value Read() const;
    void Write(Value value) const;
    void ReDim(const Subscripts& upperBounds, bool preserves) const;
    /// Empties the elements of a fixed array, and frees a dynamic one.
    void Erase() const;

private:
    Value& Edit() const;

    Variable* m_variable = nullptr;
    std::vector<Subscripts> m_path;
    ProjectVariable m_projectVariable;
};

}  // namespace vexo::script
