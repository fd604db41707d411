#include "core/diagram/element_kinds.h"
#include "core/platform/painter.h"
#include "designer/shell/library/draw_library.h"

#include <QGuiApplication>

#include <cstdlib>

namespace vexo {
namespace {

QByteArray LoadAndStore(const QByteArray& bytes)
{
    designer::CLibraryContainer library;
    LoadRecord(library, bytes, ElementClasses());

    // The designer draws the first library as it starts.
    QImage picture(64, 64, QImage::Format_RGB32);
    Painter painter(&picture);
    for (const auto& element : library.GetData())
        element->DrawObject(painter, 1);
    return StoreRecord(library);
}

}  // namespace
}  // namespace vexo

/// Whatever loads must be drawn, and stored as a file that loads again and from then on keeps its bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vexo;
    static int argc = 0;
    [[maybe_unused]] static const bool isOffscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    [[maybe_unused]] static const auto* const application = new QGuiApplication(argc, nullptr);

    QByteArray stored;
    try {
        stored = LoadAndStore(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const ArchiveError&) {
        return 0;
    }
    const QByteArray settled = LoadAndStore(stored);
    if (LoadAndStore(settled) != settled)
        std::abort();
    return 0;
}
