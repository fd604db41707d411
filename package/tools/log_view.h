#pragma once

#include <QPlainTextEdit>

namespace vexo {

/// A read-only pane that collects a tool's output and follows its end.
class LogView : public QPlainTextEdit
{
public:
    explicit LogView(QWidget* parent = nullptr);

    /// Adds the text as it is: a piece of output may end in the middle of a line.
    void Append(const QString& piece);
};

}  // namespace vexo
