#pragma once

#include "core/platform/archive.h"

namespace vexo {

/// The settings of one report column.
struct CColPro : Serializable {
    static constexpr std::string_view kClassName = "CColPro";
    std::string_view ClassName() const override { return kClassName; }
    void Serialize(Archive& archive) override { archive.Transfer(reserved, caption, variable, format); }

    std::unique_ptr<CColPro> Clone() const { return std::make_unique<CColPro>(*this); }

    QString caption = QStringLiteral("Column Name");
    QString variable = QStringLiteral("Variable Name");
    QString format = QStringLiteral("####");
    FlagBlock<100> reserved{kFlagFill};
};

}  // namespace vexo
