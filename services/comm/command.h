#pragma once

#include "services/comm/register_map.h"

#include <vector>

namespace vexo::comm {

/// A command text, turned into the requests that carry it out.
struct Command {
    enum class Kind { Read, Write, GetParameter, SetParameter, GetPassword };

    Kind kind = Kind::Read;
    QByteArray text;
    /// In the order of their data. None when the command is well-formed but cannot be carried out.
    std::vector<modbus::Frame> requests;
    /// Why there are no requests.
    QString obstacle;
    int priority = 0;  ///< 0 high, 1 middle, 2 low.

    bool ChangesDevice() const { return kind == Kind::Write || kind == Kind::SetParameter; }
};

/// Nothing for a text that is malformed or meant for another station. Behind "model,station," it takes:
///
///     Get,area,module,start,count,priority
///     Set,area,module,start,1,priority,value
///     GetBlockParam,block,type,index
///     SetBlockParam,block,type,index,value
///     GetPassword,
std::optional<Command> ParseCommand(const QByteArray& text, std::uint8_t station, const RegisterMap& map);

}  // namespace vexo::comm
