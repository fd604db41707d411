#pragma once

#include <QLocale>
#include <QTemporaryDir>

namespace vexo {

/// While one exists, the C library and Qt both write numbers as in Germany: "1.234,5".
class DecimalCommaLocale
{
public:
    DecimalCommaLocale();
    ~DecimalCommaLocale();

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
    QLocale m_previousOfQt;
};

}  // namespace vexo
