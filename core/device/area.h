#pragma once

#include "core/device/device_param.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace vexo {

/// One register area of a controller: how its items are named and how they lie in a reply.
struct Area {
    enum class Width { Bit, Word, DoubleWord };
    enum class Naming { ByModule, FromOne, FromZero, AreaName };

    const char* name;
    std::uint8_t uploadType;  ///< Its code in upload frames; 0 when it cannot be uploaded.
    Width width;
    Naming naming;

    bool IsDigital() const { return width == Width::Bit; }

    /// The name of the item at a position, counted from 0, of a module. Empty for a negative position.
    QString ItemName(int module, std::int64_t position) const;

    std::int64_t ByteCount(int itemCount) const;

    /// Decodes one item. Bytes that the reply lacks count as 0.
    std::int32_t ValueAt(QByteArrayView bytes, int index) const;
};

/// The pseudo area that is never polled; its item shows whether the device's link works.
inline const QString kStatusArea = QStringLiteral("COMMSTATUS");

/// Null for an unknown area.
const Area* FindArea(QStringView name);
const Area* FindUploadArea(std::uint8_t type);

/// A name made from a block's definition. For F, AF, M and AM it carries the start itself, which is one
/// less than the number of the block's first item.
QString EnCodeVariableName(const DEVICEDATAITEM& definition);

/// Fills in what the name tells of a definition. The start is the number in the name, so this does not
/// undo `EnCodeVariableName` for the areas that have modules.
void DeCodeVariableName(const QString& name, DEVICEDATAITEM& definition);

}  // namespace vexo
