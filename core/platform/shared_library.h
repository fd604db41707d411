#pragma once

#include <QString>

/// Marks a function that a library loaded at run time offers to its host.
#define VEXO_EXPORT extern "C" __attribute__((visibility("default")))

namespace vexo {

/// A library that is loaded at run time. Its code stays in the process, so no pointer into it can dangle.
class SharedLibrary
{
public:
    /// The file of the library `name` in `folder`: "Database" lies in "libDatabase.so".
    static QString PathOf(const QString& folder, const QString& name);
    /// The library file that holds an address, under the name by which it was loaded.
    static QString FileContaining(const void* address);

    bool Load(const QString& path);
    bool IsLoaded() const { return m_handle != nullptr; }
    /// Why `Load` failed.
    const QString& Error() const { return m_error; }

    /// The exported function, or null when it or the library is missing.
    template <class Signature>
    Signature* Resolve(const char* name) const
    {
        return reinterpret_cast<Signature*>(Address(name));
    }

private:
    void* Address(const char* name) const;

    void* m_handle = nullptr;
    QString m_error;
};

}  // namespace vexo
