#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace vexo {

/// A serial line made of two pseudo-terminals that socat joins, as a USB adapter and its cable would.
class SocatPair
{
public:
    SocatPair();
    ~SocatPair();

    QString Master() const { return m_folder.path() + "/master"; }
    QString Stations() const { return m_folder.path() + "/stations"; }

private:
    QTemporaryDir m_folder;
    QProcess m_socat;
};

}  // namespace vexo
