#include "tests/support/comma_locale.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <clocale>

namespace vexo {

DecimalCommaLocale::DecimalCommaLocale()
    : m_previous(std::setlocale(LC_NUMERIC, nullptr))
{
    // Compiled here, because few machines have it installed.
    const char* name = "de_DE.ISO-8859-1";
    QProcess::execute("localedef", {"-i", "de_DE", "-f", "ISO-8859-1", m_folder.filePath(name)});
    qputenv("LOCPATH", m_folder.path().toUtf8());
    std::setlocale(LC_NUMERIC, name);
    qunsetenv("LOCPATH");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}

DecimalCommaLocale::~DecimalCommaLocale()
{
    std::setlocale(LC_NUMERIC, m_previous.constData());
    QLocale::setDefault(m_previousOfQt);
}

}  // namespace vexo
