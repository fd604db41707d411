#pragma once

#include <QSet>
#include <QSyntaxHighlighter>

namespace vexo {

namespace script {
struct Token;
}

/// Colours a script with the interpreter's own lexer, and marks the names of project variables.
class ScriptHighlighter : public QSyntaxHighlighter
{
public:
    ScriptHighlighter(QTextDocument* document, const QStringList& variableNames);

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat FormatOf(const script::Token& token) const;

    QSet<QString> m_variableKeys;
};

}  // namespace vexo
