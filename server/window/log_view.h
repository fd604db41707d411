#pragma once

#include <QPlainTextEdit>

namespace vexo {

class CSampleDoc;

/// A log window. It keeps its newest line in sight.
class CSampleView : public QPlainTextEdit
{
    Q_OBJECT

public:
    /// The title stands while the text belongs to no file.
    explicit CSampleView(const QString& title);

    CSampleDoc& Document() const { return *m_document; }
    void AddLines(const QByteArrayList& texts);

    /// All three are false when the user cancels or the file cannot be written.
    bool Save();
    bool SaveAs();
    /// Offers to save a text that has changed.
    bool SaveModified();

signals:
    void Saved(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString Title() const;
    bool SaveTo(const QString& path);

    QString m_untitled;
    CSampleDoc* m_document;
};

constexpr char kLogFileFilter[] = "Log files (*.txt);;All files (*)";

}  // namespace vexo
