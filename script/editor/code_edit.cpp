#include "script/editor/code_edit.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTextBlock>

namespace vexo {

namespace {

constexpr int kTabColumns = 4;
constexpr int kGutterPadding = 8;
constexpr int kPointSize = 11;
constexpr QRgb kGutterColor = 0xf1f3f5;
constexpr QRgb kLineNumberColor = 0x7a838c;
constexpr QRgb kCurrentLineColor = 0xeef5ff;
constexpr QRgb kFaultyLineColor = 0xffd9dc;

QTextEdit::ExtraSelection WholeLine(QTextCursor cursor, QRgb color)
{
    cursor.clearSelection();
    QTextCharFormat format;
    format.setBackground(QColor(color));
    format.setProperty(QTextFormat::FullWidthSelection, true);
    return {cursor, format};
}

}  // namespace

CodeEdit::CodeEdit(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_gutter(new QWidget(this))
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(kPointSize);
    setFont(font);
    setTabStopDistance(kTabColumns * QFontMetricsF(font).horizontalAdvance(' '));
    setLineWrapMode(NoWrap);

    // The colours of the code are made for a white page, whatever the desktop's theme.
    QPalette colors = palette();
    colors.setColor(QPalette::Base, Qt::white);
    colors.setColor(QPalette::Text, Qt::black);
    setPalette(colors);

    m_gutter->setObjectName("lineNumbers");
    m_gutter->installEventFilter(this);
    connect(this, &CodeEdit::blockCountChanged, this, &CodeEdit::LayOutGutter);
    connect(this, &CodeEdit::updateRequest, m_gutter, qOverload<>(&QWidget::update));
    connect(this, &CodeEdit::cursorPositionChanged, this, &CodeEdit::MarkLines);
    connect(this, &CodeEdit::textChanged, this, [this] {
        m_fault = {};
        MarkLines();
    });
    MarkLines();
}

QString CodeEdit::GetText() const
{
    return document()->toRawText().replace(QChar::ParagraphSeparator, '\n');
}

void CodeEdit::GoToFaultyLine(int line)
{
    m_fault = QTextCursor(document()->findBlockByNumber(std::clamp(line, 1, blockCount()) - 1));
    setTextCursor(m_fault);
    centerCursor();
    MarkLines();
    setFocus();
}

void CodeEdit::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    LayOutGutter();
}

void CodeEdit::keyPressEvent(QKeyEvent* event)
{
    // With Shift, too: the soft break that Qt would insert looks like a line end but does not end a
    // statement.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        BreakLine();
    else
        QPlainTextEdit::keyPressEvent(event);
}

bool CodeEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_gutter || event->type() != QEvent::Paint)
        return QPlainTextEdit::eventFilter(watched, event);
    PaintGutter();
    return true;
}

void CodeEdit::LayOutGutter()
{
    const QString widest = QString::number(std::max(blockCount(), 100));
    const int width = fontMetrics().horizontalAdvance(widest) + 2 * kGutterPadding;
    setViewportMargins(width, 0, 0, 0);
    m_gutter->setGeometry(contentsRect().left(), contentsRect().top(), width, viewport()->height());
}

void CodeEdit::PaintGutter()
{
    QPainter painter(m_gutter);
    painter.fillRect(m_gutter->rect(), QColor(kGutterColor));
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF line = blockBoundingGeometry(block).translated(contentOffset());
        if (line.top() > m_gutter->height())
            break;
        painter.setPen(block == textCursor().block() ? QColor(Qt::black) : QColor(kLineNumberColor));
        painter.drawText(QRectF(0, line.top(), m_gutter->width() - kGutterPadding, line.height()),
                         Qt::AlignRight, QString::number(block.blockNumber() + 1));
    }
}

void CodeEdit::MarkLines()
{
    QList<QTextEdit::ExtraSelection> marks = {WholeLine(textCursor(), kCurrentLineColor)};
    if (!m_fault.isNull())
        marks.append(WholeLine(m_fault, kFaultyLineColor));
    setExtraSelections(marks);
}

void CodeEdit::BreakLine()
{
    QString lineBreak = "\n";
    for (const QChar character : textCursor().block().text().left(textCursor().positionInBlock())) {
        if (!character.isSpace())
            break;
        lineBreak += character;
    }
    insertPlainText(lineBreak);
    ensureCursorVisible();
}

}  // namespace vexo
