#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace vexo {

inline constexpr int kChineseLanguage = 2052;
inline constexpr int kEnglishLanguage = 1033;

/// The texts of the explorer and of the unpack tool, with the numbers they have in language files.
enum class TextId {
    BaseFont = 100,
    FormFont = 101,
    VersionLabel = 102,
    AuthorLabel = 103,
    AboutPurpose = 104,
    AboutAuthor = 105,
    AboutCaption = 106,
    Open = 107,
    OpenMenu = 108,
    Close = 109,
    CloseMenu = 110,
    SelectAll = 111,
    SelectAllMenu = 112,
    Invert = 113,
    InvertMenu = 114,
    Extract = 115,
    ExtractMenu = 116,
    OnTop = 117,
    OnTopMenu = 118,
    Log = 119,
    LogMenu = 120,
    Help = 121,
    HelpMenu = 122,
    About = 123,
    AboutMenu = 124,
    Exit = 125,
    ExitMenu = 126,
    FileManagerMenu = 127,
    CopyLog = 128,
    ClearLog = 129,
    SaveLog = 130,
    ClearHistory = 131,
    NameColumn = 132,
    SizeColumn = 133,
    TypeColumn = 134,
    TimeColumn = 135,
    PathColumn = 136,
    UnknownType = 137,
    Error = 138,
    WrongPassword = 139,
    Reading = 140,
    ReadingSlice = 141,
    Extracting = 142,
    Ready = 143,
    ScriptName = 144,
    SelectedItems = 145,
    ExtraParameters = 146,
    LogFilter = 147,
    OpenTitle = 148,
    PackageFilter = 149,
    ToolMissing = 150,
    VersionDetected = 151,
    CannotCreatePipe = 152,
    CommandPrefix = 153,
    CannotStart = 154,
    Usage = 155,
    Damaged = 156,
    Failed = 157,
    TargetFolder = 158,
    OpenTarget = 159,
    ShowFolder = 160,
    Ok = 161,
    Cancel = 162,
    InvalidPath = 163,
    PasswordRejected = 164,
    FileNotFound = 165,
    TranslatorLabel = 200,
    Translator = 201,
    // The messages of the unpack tool.
    ToolPurpose = 300,
    ToolSwitches = 301,
    PackageDamaged = 302,
    PackageUnsupported = 303,
    UnsafeName = 304,
    CannotWrite = 305,
    Interrupted = 306,
    Kept = 307,
    FileCount = 308,
    Removed = 309,
    Replaced = 310,
    /// How many files a failed extraction removed, as "%1".
    RemovedCount = 311,
};

/// The texts of one language. What a language file lacks comes from the built-in Chinese table.
///
/// A language file "Languages/<id>.lng" is UTF-8 text with lines of the form 107="Open". A number that
/// is repeated adds a line to its text; all other lines are ignored.
class StringTable
{
public:
    /// The built-in texts alone, under the given language id.
    explicit StringTable(int languageId = kChineseLanguage);

    /// Fails when the language has no readable file, unless it is the built-in one.
    static std::optional<StringTable> Load(const QString& programFolder, int languageId);
    /// The requested language, else English, else the built-in texts under the fallback id.
    static StringTable LoadNearest(const QString& programFolder, int requestedId, int fallbackId);

    int LanguageId() const { return m_languageId; }
    QString operator[](TextId id) const;

private:
    void AddLine(const QString& line);

    int m_languageId;
    QHash<int, QString> m_texts;
};

}  // namespace vexo
