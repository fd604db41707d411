#pragma once

#include <QPlainTextEdit>

namespace vexo {

/// A text editor for code: line numbers, a marked current or faulty line, and indentation that carries on.
class CodeEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CodeEdit(QWidget* parent = nullptr);

    /// The text as typed; `toPlainText` would turn a no-break space in a string into a plain one.
    QString GetText() const;
    /// Puts the cursor on the line (from 1) and marks it until the text changes.
    void GoToFaultyLine(int line);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOutGutter();
    void PaintGutter();
    void MarkLines();
    void BreakLine();

    QWidget* m_gutter;
    QTextCursor m_fault;
};

}  // namespace vexo
