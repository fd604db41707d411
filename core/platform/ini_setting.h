#pragma once

#include "core/platform/ini.h"

#include <type_traits>

namespace vexo {

/// One setting of an ini file, declared once for all who read it, write it or edit it: its section and key,
/// what it reads as while it is missing, and the label of the field that edits it where a dialog does.
/// A whole number is written as its digits, a text as it stands: what `CIni` writes for them.
template <class T>
requires std::is_same_v<T, int> || std::is_same_v<T, QString>
struct IniSetting {
    /// A text's default is a literal, so that a table of settings can be a constant.
    using Default = std::conditional_t<std::is_same_v<T, QString>, const char*, T>;

    const char* section;
    const char* key;
    Default fallback{};
    /// With its mnemonic; null where no dialog edits the setting.
    const char* label = nullptr;

    T Read(CIni& ini) const
    {
        if constexpr (std::is_same_v<T, QString>)
            return ini.GetString(key, QString::fromUtf8(fallback), section);
        else
            return ini.GetInt(key, fallback, section);
    }

    bool Write(CIni& ini, const T& value) const
    {
        if constexpr (std::is_same_v<T, QString>)
            return ini.WriteString(key, value, section);
        else
            return ini.WriteInt(key, value, section);
    }
};

}  // namespace vexo
