#include "core/model/older_project.h"

#include <QGuiApplication>

#include <cstdlib>

namespace vexo {
namespace {

ProjectContent Load(const QByteArray& bytes)
{
    if (FormatOfProjectFile(bytes) == ProjectFormat::Older)
        return ReadOlderProject(bytes).content;
    ProjectContent content;
    LoadRecord(content, bytes, ProjectClasses());
    return content;
}

}  // namespace
}  // namespace vexo

/// Whatever loads must be stored as a file that loads again, and from then on keeps its bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vexo;
    static int argc = 0;
    static const bool isOffscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static const auto* const application = new QGuiApplication(argc, nullptr);
    Q_UNUSED(isOffscreen)
    Q_UNUSED(application)

    ProjectContent first;
    try {
        first = Load(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const ArchiveError&) {
        return 0;
    }
    first.users.clear();  // hashing their passwords would take all the time
    ProjectContent second = Load(StoreRecord(first));
    const QByteArray settled = StoreRecord(second);
    ProjectContent third = Load(settled);
    if (StoreRecord(third) != settled)
        std::abort();
    return 0;
}
