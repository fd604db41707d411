#pragma once

#include "core/platform/color.h"
#include "core/platform/geometry.h"
#include "core/platform/ini_document.h"

#include <functional>
#include <span>
#include <type_traits>

namespace vexo {

/// Typed access to one ini file. Every read and write goes to the file at once.
///
/// A call that names a section makes it the section of the calls that follow. A missing file, section or key
/// reads as the default; a value that is no number reads as 0. A write tells whether it reached the file.
class CIni
{
public:
    /// What a relative file name starts from.
    enum class Base { CurrentFolder, ProgramFolder };

    /// Without a file it is the program's name with ".ini"; without a section, the application's name.
    explicit CIni(const QString& file = {}, const QString& section = {}, Base base = Base::ProgramFolder);

    static QString GetDefaultIniFile(Base base = Base::ProgramFolder);
    static QString GetDefaultSection();
    static QString AddModulPath(const QString& path, Base base = Base::ProgramFolder);
    static QString Read(const QString& file, const QString& section, const QString& key,
                        const QString& fallback = {});
    static bool Write(const QString& file, const QString& section, const QString& key, const QString& value);

    const QString& GetFileName() const { return m_file; }
    void SetFileName(const QString& file) { m_file = AddModulPath(file); }
    const QString& GetSection() const { return m_section; }
    void SetSection(const QString& section) { m_section = section; }

    /// At most 255 characters.
    QString GetString(const QString& key, const QString& fallback = {}, const QString& section = {});
    /// Reals are "%g" texts; the default too keeps only six digits.
    double GetDouble(const QString& key, double fallback = 0, const QString& section = {});
    float GetFloat(const QString& key, float fallback = 0, const QString& section = {});
    int GetInt(const QString& key, int fallback = 0, const QString& section = {});
    uint32_t GetDWORD(const QString& key, uint32_t fallback = 0, const QString& section = {});
    bool GetBool(const QString& key, bool fallback = false, const QString& section = {});
    /// "(x,y)", "(top,left,bottom,right)" and "RGB(red,green,blue)". From the first number that cannot be
    /// read, those of the default stand in.
    QPoint GetPoint(const QString& key, QPoint fallback = {}, const QString& section = {});
    Rect GetRect(const QString& key, const Rect& fallback = {}, const QString& section = {});
    Color GetColRef(const QString& key, Color fallback = {}, const QString& section = {});

    bool WriteString(const QString& key, const QString& value, const QString& section = {});
    bool WriteDouble(const QString& key, double value, const QString& section = {});
    bool WriteFloat(const QString& key, float value, const QString& section = {});
    bool WriteInt(const QString& key, int value, const QString& section = {});
    /// Written as the signed number with the same bits.
    bool WriteDWORD(const QString& key, uint32_t value, const QString& section = {});
    bool WriteBool(const QString& key, bool value, const QString& section = {});
    bool WritePoint(const QString& key, QPoint value, const QString& section = {});
    bool WriteRect(const QString& key, const Rect& value, const QString& section = {});
    bool WriteColRef(const QString& key, Color value, const QString& section = {});

    QStringList GetSections();
    QStringList GetKeys(const QString& section = {});
    bool DeleteKey(const QString& key, const QString& section = {});
    bool DeleteSection(const QString& section = {});

    /// Runs `writes` and saves what they wrote through this object in one step: all of it or nothing.
    bool WriteTogether(const std::function<void()>& writes);

    /// Loads or stores a variable of any of the types above, or a 16-bit one, so that one list of settings
    /// serves both ways.
    template <class T>
    void SerGet(bool loading, T& variable, const QString& key, const QString& section = {},
                const std::type_identity_t<T>& fallback = {})
    {
        if (loading)
            variable = static_cast<T>(GetLike(key, fallback, section));
        else
            WriteString(key, ToText(variable), section);
    }

    /// The same for an array, under the keys "KEY_0", "KEY_1" and so on.
    template <class T, size_t Extent>
    void SerGet(bool loading, std::span<T, Extent> variables, const QString& key, const QString& section = {},
                const std::type_identity_t<T>& fallback = {})
    {
        for (size_t i = 0; i < variables.size(); ++i)
            SerGet(loading, variables[i], key + '_' + QString::number(i), section, fallback);
    }

private:
    static QString ToText(const QString& value) { return value; }
    static QString ToText(double value) { return FormatG(value); }
    static QString ToText(int value) { return QString::number(value); }
    static QString ToText(uint32_t value) { return ToText(static_cast<int>(value)); }
    static QString ToText(QPoint value);
    static QString ToText(const Rect& value);
    static QString ToText(Color value);

    template <class T>
    auto GetLike(const QString& key, const T& fallback, const QString& section)
    {
        if constexpr (std::is_same_v<T, QString>)
            return GetString(key, fallback, section);
        else if constexpr (std::is_same_v<T, QPoint>)
            return GetPoint(key, fallback, section);
        else if constexpr (std::is_same_v<T, Rect>)
            return GetRect(key, fallback, section);
        else if constexpr (std::is_same_v<T, Color>)
            return GetColRef(key, fallback, section);
        else if constexpr (std::is_floating_point_v<T>)
            return GetDouble(key, fallback, section);
        else
            return GetDWORD(key, static_cast<uint32_t>(fallback), section);
    }

    const QString& EnterSection(const QString& section);
    bool Refresh();
    bool Edit(const std::function<bool()>& change);

    QString m_file;
    QString m_section;
    /// What the file held at the last look, so that it is parsed again only when it has changed.
    std::optional<QByteArray> m_bytes;
    IniDocument m_document;
    bool m_editing = false;
    bool m_editFailed = false;
};

}  // namespace vexo
