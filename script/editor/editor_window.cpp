#include "script/editor/editor_window.h"

#include "core/platform/application.h"
#include "core/platform/files.h"
#include "core/platform/prompts.h"
#include "core/platform/text.h"
#include "core/widgets/window_placement.h"
#include "script/editor/code_edit.h"
#include "script/editor/script_highlighter.h"
#include "script/editor/variable_panel.h"
#include "script/syntax/lexer.h"
#include "script/syntax/parser.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include <cstdlib>
#include <utility>

namespace vexo {

namespace {

constexpr QSize kWindowSize(980, 640);
constexpr int kPanelWidth = 240;

/// `name` is the action's object name and that of its icon.
template <typename Receiver, typename Slot>
QAction* AddCommand(QMenu& menu, const QString& name, const QString& text, const QKeySequence& keys,
                    Receiver* receiver, Slot slot)
{
    QAction* action = menu.addAction(Icon(name), text, keys, receiver, slot);
    action->setObjectName(name);
    action->setToolTip(QString("%1 (%2)").arg(action->iconText(), keys.toString(QKeySequence::NativeText)));
    return action;
}

QMenu& AddMenu(QMainWindow& window, const QString& name, const QString& title)
{
    QMenu* menu = window.menuBar()->addMenu(title);
    menu->setObjectName(name);
    return *menu;
}

}  // namespace

EditorWindow::EditorWindow()
    : m_code(new CodeEdit)
    , m_verdict(new QLabel)
{
    setObjectName("scriptEditor");
    PlaceFirstWindow(*this, kWindowSize);

    const VariableNames names = VariableNames::Read();
    auto* variables = new VariablePanel(names);
    variables->setObjectName("variables");
    m_code->setObjectName("code");
    new ScriptHighlighter(m_code->document(), names.digital + names.analog);

    auto* splitter = new QSplitter;
    splitter->setObjectName("panes");
    splitter->setContentsMargins(6, 4, 6, 0);
    splitter->addWidget(m_code);
    splitter->addWidget(variables);
    splitter->setStretchFactor(0, 1);
    splitter->setCollapsible(0, false);
    splitter->setSizes({kWindowSize.width() - kPanelWidth, kPanelWidth});
    setCentralWidget(splitter);

    QToolBar* toolBar = addToolBar(tr("Tool Bar"));
    toolBar->setObjectName("toolBar");
    toolBar->setMovable(false);
    CreateFileMenu(*toolBar);
    CreateEditMenu(*toolBar);
    CreateScriptMenu(*toolBar);
    CreateStatusBar();

    connect(variables, &VariablePanel::NameChosen, this, &EditorWindow::InsertName);
    connect(m_code, &CodeEdit::modificationChanged, this, &EditorWindow::setWindowModified);
    m_code->setFocus();
}

bool EditorWindow::Open(const QString& path)
{
    QString reason;
    const std::optional<QString> text = QFileInfo::exists(path) ? ReadTextFile(path, &reason) : QString();
    if (!text) {
        ShowError(tr("The script %1 cannot be opened.\n%2").arg(path, reason));
        return false;
    }
    m_path = path;
    setWindowTitle(QFileInfo(path).fileName() + "[*] - Quillotane");
    m_code->setPlainText(ToEditorLineEnds(*text));
    m_code->document()->setModified(false);
    setWindowModified(false);  // loading an empty text signals a change, but not its end
    return true;
}

void EditorWindow::EndFromOutside()
{
    // The failure's message may let a second request in, which must not save again.
    if (std::exchange(m_isEnding, true))
        return;
    if (m_code->document()->isModified() && !Save()) {
        m_isEnding = false;
        return;
    }
    close();
    QCoreApplication::exit(EXIT_SUCCESS);
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (!m_code->document()->isModified())
        return;
    const QString question = tr("Save the changes to %1?").arg(QFileInfo(m_path).fileName());
    const Answer answer = Ask(question, {}, Buttons::YesNoCancel);
    event->setAccepted(answer == Answer::No || (answer == Answer::Yes && Save()));
}

void EditorWindow::CreateFileMenu(QToolBar& toolBar)
{
    QMenu& menu = AddMenu(*this, "fileMenu", tr("&File"));
    toolBar.addAction(AddCommand(menu, "save", tr("&Save"), QKeySequence::Save, this, &EditorWindow::Save));
    menu.addSeparator();
    AddCommand(menu, "exit", tr("E&xit"), Qt::CTRL | Qt::Key_Q, this, &EditorWindow::close);
}

void EditorWindow::CreateEditMenu(QToolBar& toolBar)
{
    QMenu& menu = AddMenu(*this, "editMenu", tr("&Edit"));
    const auto add = [&](const QString& name, const QString& text, QKeySequence::StandardKey keys,
                         void (CodeEdit::*slot)(), void (CodeEdit::*available)(bool)) {
        QAction* action = AddCommand(menu, name, text, keys, m_code, slot);
        toolBar.addAction(action);
        if (available) {
            action->setEnabled(false);
            connect(m_code, available, action, &QAction::setEnabled);
        }
    };
    toolBar.addSeparator();
    add("undo", tr("&Undo"), QKeySequence::Undo, &CodeEdit::undo, &CodeEdit::undoAvailable);
    add("redo", tr("&Redo"), QKeySequence::Redo, &CodeEdit::redo, &CodeEdit::redoAvailable);
    menu.addSeparator();
    toolBar.addSeparator();
    add("cut", tr("Cu&t"), QKeySequence::Cut, &CodeEdit::cut, &CodeEdit::copyAvailable);
    add("copy", tr("&Copy"), QKeySequence::Copy, &CodeEdit::copy, &CodeEdit::copyAvailable);
    add("paste", tr("&Paste"), QKeySequence::Paste, &CodeEdit::paste, nullptr);
}

void EditorWindow::CreateScriptMenu(QToolBar& toolBar)
{
    QMenu& menu = AddMenu(*this, "scriptMenu", tr("&Script"));
    toolBar.addSeparator();
    toolBar.addAction(
        AddCommand(menu, "syntax", tr("&Check Syntax"), Qt::Key_F7, this, &EditorWindow::CheckSyntax));
}

void EditorWindow::CreateStatusBar()
{
    m_verdict->setObjectName("verdict");
    m_verdict->setTextFormat(Qt::PlainText);
    m_verdict->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(m_verdict, 1);
    connect(m_code, &CodeEdit::textChanged, m_verdict, &QLabel::clear);

    auto* position = new QLabel;
    position->setObjectName("position");
    statusBar()->addPermanentWidget(position);
    const auto showPosition = [this, position] {
        const QTextCursor cursor = m_code->textCursor();
        position->setText(
            tr("Line %1, column %2").arg(cursor.blockNumber() + 1).arg(cursor.positionInBlock() + 1));
    };
    connect(m_code, &CodeEdit::cursorPositionChanged, position, showPosition);
    showPosition();
}

bool EditorWindow::Save()
{
    QString reason;
    if (!SaveFile(m_path, EncodeText(ToStoredLineEnds(m_code->GetText())), &reason)) {
        ShowError(tr("The script %1 cannot be saved.\n%2").arg(m_path, reason));
        return false;
    }
    m_code->document()->setModified(false);
    return true;
}

void EditorWindow::CheckSyntax()
{
    const std::optional<script::ScriptError> error = script::Parse(m_code->GetText()).error;
    if (!error) {
        m_verdict->setText(tr("No syntax errors."));
        return;
    }
    m_code->GoToFaultyLine(error->line);
    m_verdict->setText(tr("Line %1: %2").arg(error->line).arg(error->description));
}

void EditorWindow::InsertName(const QString& name)
{
    m_code->insertPlainText(script::QuoteName(name));
    m_code->setFocus();
}

}  // namespace vexo
