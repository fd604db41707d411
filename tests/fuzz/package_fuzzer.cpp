#include "package/compiler/setup_script.h"
#include "package/format/installer_package.h"
#include "package/format/sha256.h"
#include "package/unpack/listing.h"
#include "package/unpack/string_table.h"

#include <QBuffer>
#include <QDir>

#include <cstdlib>

using namespace vexo;

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

std::unique_ptr<QBuffer> Opened(const QByteArray& bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

/// Whatever the reader accepts stays inside a target folder and comes through a listing unchanged.
void CheckEntry(const PackageEntry& entry, const Package::ContentReader& read)
{
    const QString path = "/target/" + entry.path;
    Require(QDir::cleanPath(path) == path);

    const StringTable texts;
    const Listing listing = ParseListing(FormatListing({entry}, texts), texts);
    Require(listing.files.size() == 1 && listing.files.first().path == entry.path);

    qint64 size = 0;
    for (QByteArray piece = read(); !piece.isEmpty(); piece = read())
        size += piece.size();
    Require(size <= entry.size);
}

void ReadInstaller(const QByteArray& bytes)
{
    try {
        InstallerPackage(Opened(bytes)).Visit(CheckEntry);
    } catch (const PackageError&) {
    }
}

}  // namespace

/// Takes the input as an installer, as the payload behind a right checksum, as a listing and as a script.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ReadInstaller(input);
    ReadInstaller(FormatInstallerHeader({{}, input.size(), Sha256OfRest(*Opened(input))}, {}) + input);
    ParseListing(QString::fromUtf8(input), StringTable());
    try {
        const SetupScript script(QString::fromUtf8(input));
    } catch (const CompileError&) {
    }
    return 0;
}
