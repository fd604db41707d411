#include "workbench/block_params/request_bar.h"

#include "core/dialogelements/block_param_element.h"
#include "core/engine/run_engine.h"
#include "core/platform/prompts.h"
#include "core/platform/text.h"
#include "workbench/block_params/password_dialog.h"
#include "workbench/block_params/value_page.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vexo {
namespace {

constexpr int kPollPeriodMs = 100;
constexpr int kTimeoutMs = 3000;

/// A parameter comes in the same field as the password.
QString TextOf(const SHAREMEMORYDATA& reply)
{
    const QByteArrayView bytes = reply.Password();
    const qsizetype end = bytes.indexOf('\0');
    return DecodeText(end < 0 ? bytes : bytes.first(end));
}

}  // namespace

CPropertyExtBlockParamComm::CPropertyExtBlockParamComm(RunEngine* engine, const BlockAddress& address,
                                                       QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_address(address)
    , m_get(MakeWidget<QPushButton>("get", tr("Read the parameter from the controller, during a run"),
                                    tr("&Get")))
    , m_set(MakeWidget<QPushButton>("set", tr("Write the parameter to the controller, during a run"),
                                    tr("&Set")))
    , m_result(MakeWidget<QLineEdit>("result", {}))
{
    setObjectName("requests");
    m_get->setAutoDefault(false);
    m_set->setAutoDefault(false);
    m_result->setReadOnly(true);
    m_result->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_get);
    layout->addWidget(m_set);
    layout->addWidget(new QLabel(tr("Result:")));
    layout->addWidget(m_result, 1);

    m_pollTimer.setInterval(kPollPeriodMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &CPropertyExtBlockParamComm::Poll);
    connect(m_get, &QPushButton::clicked, this, &CPropertyExtBlockParamComm::OnGet);
    connect(m_set, &QPushButton::clicked, this, &CPropertyExtBlockParamComm::OnSet);
    UpdateControls();
}

CPropertyExtBlockParamComm::~CPropertyExtBlockParamComm()
{
    Abandon();
}

void CPropertyExtBlockParamComm::Attach(CPropertyExtBlockParam_Page* page, bool isRunning)
{
    Abandon();
    m_page = page;
    m_isRunning = isRunning;
    m_result->clear();
    // An "OK" beside another value would pass for its confirmation.
    if (page)
        connect(page, &CPropertyExtBlockParam_Page::Edited, m_result, &QLineEdit::clear);
    UpdateControls();
}

bool CPropertyExtBlockParamComm::Begin()
{
    m_result->clear();
    m_errorCode = 0;
    if (!m_page || !m_address.IsComplete())
        Fail(tr("Can't get block number and parameter type!"));
    else if (!m_engine)
        Fail(tr("The application frame error!"));
    else
        return true;
    return false;
}

void CPropertyExtBlockParamComm::OnGet()
{
    if (!Begin())
        return;
    Await(
        m_engine->GetBlockParam(m_address.block, m_address.type, m_address.parameter, m_address.deviceId),
        [this](const SHAREMEMORYDATA* reply) { ShowResult(reply && m_page->SetParamText(TextOf(*reply))); });
}

void CPropertyExtBlockParamComm::OnSet()
{
    if (!Begin())
        return;
    // What is in view now is written, whatever is typed while the password is on its way.
    const QString value = m_page->GetParamText();
    if (value.isEmpty()) {
        Fail(tr("The parameters is empty!"));
        return;
    }
    if (!m_engine->MayWrite()) {
        ShowResult(false);
        return;
    }
    Await(m_engine->GetParamPassword(m_address.deviceId),
          [this, address = m_address, value](const SHAREMEMORYDATA* reply) {
              if (!reply)
                  Fail(tr("Get parameter password failed!"));
              else if (reply->Password().isEmpty())
                  Fail(tr("Can't get parameter password!"));
              else if (!IsPasswordKnown(address.deviceId, TextOf(*reply)))
                  Fail(tr("Password error!"));
              else
                  Write(address, value);
          });
}

bool CPropertyExtBlockParamComm::IsPasswordKnown(const QString& deviceId, const QString& password)
{
    if (password.isEmpty() || m_engine->CompareParameterPassword(deviceId, password))
        return true;
    CPasswordDialog dialog(this);
    return dialog.DoModal() && EqualsNoCase(dialog.GetPassword(), password);
}

void CPropertyExtBlockParamComm::Write(const BlockAddress& address, const QString& value)
{
    Await(m_engine->SetBlockParam(address.block, address.type, address.parameter, address.deviceId, value),
          [this](const SHAREMEMORYDATA* reply) {
              if (reply)
                  ShowResult(true);
              else
                  Fail(tr("Block parameter set failed!"));
          });
}

void CPropertyExtBlockParamComm::Await(std::shared_ptr<CAction> action, Continuation continuation)
{
    if (!action) {
        continuation(nullptr);
        return;
    }
    m_action = std::move(action);
    m_continuation = std::move(continuation);
    m_pollTimer.start();
    UpdateControls();
}

void CPropertyExtBlockParamComm::Poll()
{
    if (!m_action->IsExecuteEnd() && m_action->GetWaitedMs() < kTimeoutMs)
        return;
    const SHAREMEMORYDATA reply = m_action->GetBlockParamData();
    const Continuation continuation = std::move(m_continuation);
    Abandon();
    UpdateControls();

    const bool succeeded = reply.result >= 1;
    m_errorCode = succeeded ? 0 : reply.password[0];
    continuation(succeeded && m_engine ? &reply : nullptr);
}

void CPropertyExtBlockParamComm::Abandon()
{
    m_pollTimer.stop();
    if (m_engine && m_action)
        m_engine->RemoveAction(m_action.get());
    m_action.reset();
}

void CPropertyExtBlockParamComm::ShowResult(bool succeeded)
{
    const QString code = m_errorCode == 0 ? QString() : QString("-%1").arg(-m_errorCode);
    m_result->setText(succeeded ? "OK" : "ERROR" + code);
}

void CPropertyExtBlockParamComm::Fail(const QString& message)
{
    ShowResult(false);
    ShowError(message, kRefusalCaption);
}

void CPropertyExtBlockParamComm::UpdateControls()
{
    for (QPushButton* button : {m_get, m_set})
        button->setEnabled(m_isRunning && !IsBusy());
}

}  // namespace vexo
