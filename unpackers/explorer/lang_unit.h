#pragma once

#include "package/unpack/string_table.h"

#include <QStringList>

class QLocale;
class QWidget;

namespace vexo {

inline constexpr char kExplorerTitle[] = "Velmarind";

/// The number that names a locale's language file; English for a language that has none.
int LanguageIdOf(const QLocale& locale);

/// The language that the last "-L1033" or "-l1033" among the arguments asks for, else the user's.
StringTable ChooseLanguage(const QStringList& arguments, int userLanguageId);

/// Gives a window the font that the language asks for, as "name,size,style,pitch,colour,character set".
void SetFormFont(QWidget& form, const StringTable& texts);

/// Turns "Logs (*.log;*.txt)|*.log;*.txt|All (*.*)|*.*", as language files have it, into a file dialog's
/// filter.
QString ToDialogFilter(const QString& filter);

}  // namespace vexo
