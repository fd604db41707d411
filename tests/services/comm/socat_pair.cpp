#include "tests/services/comm/socat_pair.h"

#include "tests/support/test_support.h"

#include <QFileInfo>

namespace vexo {

SocatPair::SocatPair()
{
    const QString end = "pty,raw,echo=0,link=" + m_folder.path() + "/%1";
    m_socat.start("socat", {end.arg("master"), end.arg("stations")});
    EXPECT_TRUE(WaitFor([&] { return QFileInfo::exists(Master()) && QFileInfo::exists(Stations()); }));
}

SocatPair::~SocatPair()
{
    m_socat.terminate();
    m_socat.waitForFinished();
}

}  // namespace vexo
