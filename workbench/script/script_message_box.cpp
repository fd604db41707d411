#include "workbench/script/script_message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace vexo {

namespace {

using script::MessageAnswer;

struct Button {
    QMessageBox::StandardButton button;
    MessageAnswer answer;
};

constexpr Button kOk{QMessageBox::Ok, MessageAnswer::Ok};
constexpr Button kCancel{QMessageBox::Cancel, MessageAnswer::Cancel};
constexpr Button kAbort{QMessageBox::Abort, MessageAnswer::Abort};
constexpr Button kRetry{QMessageBox::Retry, MessageAnswer::Retry};
constexpr Button kIgnore{QMessageBox::Ignore, MessageAnswer::Ignore};
constexpr Button kYes{QMessageBox::Yes, MessageAnswer::Yes};
constexpr Button kNo{QMessageBox::No, MessageAnswer::No};

// A style holds three hexadecimal digits: from the right, the buttons, the icon and the default button.
template <typename Choices>
auto Choose(const Choices& choices, int style, int digit)
{
    const std::size_t index = (style >> (4 * digit)) & 0xF;
    return choices[index < std::size(choices) ? index : 0];
}

std::vector<Button> ButtonsOf(int style)
{
    const std::vector<Button> sets[] = {
        {kOk},       {kOk, kCancel},    {kAbort, kRetry, kIgnore}, {kYes, kNo, kCancel},
        {kYes, kNo}, {kRetry, kCancel},
    };
    return Choose(sets, style, 0);
}

QMessageBox::Icon IconOf(int style)
{
    constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Question,
                                            QMessageBox::Warning, QMessageBox::Information};
    return Choose(kIcons, style, 1);
}

/// A window that was closed some other way has been refused, never agreed to.
MessageAnswer AnswerOf(const std::vector<Button>& buttons, int result)
{
    for (const Button& button : buttons) {
        if (button.button == result)
            return button.answer;
    }
    return buttons.front().answer == MessageAnswer::Abort ? MessageAnswer::Abort : buttons.back().answer;
}

}  // namespace

ScriptMessageBox::~ScriptMessageBox()
{
    Dismiss();
}

void ScriptMessageBox::Show(const script::Message& message, std::function<void(MessageAnswer)> answered)
{
    constexpr int kLongestText = 1024;
    const QString title = message.title.isEmpty() ? QApplication::applicationName() : message.title;
    const std::vector<Button> buttons = ButtonsOf(message.style);

    m_box = new QMessageBox(IconOf(message.style), title.left(kLongestText), message.text.left(kLongestText));
    m_box->setObjectName("scriptMessage");
    m_box->setTextFormat(Qt::PlainText);
    for (const Button& button : buttons)
        m_box->addButton(button.button);
    m_box->setDefaultButton(Choose(buttons, message.style, 2).button);
    m_box->setWindowModality(Qt::NonModal);
    m_box->setWindowFlag(Qt::WindowStaysOnTopHint);
    m_box->setAttribute(Qt::WA_DeleteOnClose);
    m_box->setAttribute(Qt::WA_QuitOnClose, false);
    QObject::connect(
        m_box, &QMessageBox::finished, m_box,
        [buttons, answered = std::move(answered)](int result) { answered(AnswerOf(buttons, result)); });
    m_box->show();
}

void ScriptMessageBox::Dismiss()
{
    delete m_box;
}

}  // namespace vexo
