#pragma once

#include "package/tools/log_view.h"
#include "package/unpack/string_table.h"

namespace vexo {

/// The explorer's log, with its menu. It records nothing while hidden and starts afresh when it is full.
class LogPane : public LogView
{
public:
    LogPane(const StringTable& texts, int maxLines);

    void Record(const QString& piece);

private:
    void SaveAs();

    StringTable m_texts;
    int m_maxLines;
};

}  // namespace vexo
