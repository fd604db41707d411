#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;

namespace vexo {

class CAction;
class CPropertyExtBlockParam_Page;
class RunEngine;
struct BlockAddress;
struct SHAREMEMORYDATA;

/// "Get" and "Set" for the parameter in view, and what came of the last of them.
///
/// One request is under way at a time. A write is checked, then the controller's password is read and
/// compared, and only the controller's confirmation of the write itself shows "OK".
class CPropertyExtBlockParamComm : public QWidget
{
    Q_OBJECT

public:
    /// `address` is read when a button is pressed. Without an engine nothing can be asked.
    CPropertyExtBlockParamComm(RunEngine* engine, const BlockAddress& address, QWidget* parent);
    ~CPropertyExtBlockParamComm() override;

    /// Gives up what is under way, whose reply would be another parameter's. `page` may be null.
    void Attach(CPropertyExtBlockParam_Page* page, bool isRunning);
    bool IsBusy() const { return m_action != nullptr; }

private:
    /// Takes the reply, or null when the request failed or was never sent.
    using Continuation = std::function<void(const SHAREMEMORYDATA* reply)>;

    bool Begin();
    void OnGet();
    void OnSet();
    void Write(const BlockAddress& address, const QString& value);
    bool IsPasswordKnown(const QString& deviceId, const QString& password);

    void Await(std::shared_ptr<CAction> action, Continuation continuation);
    void Poll();
    void Abandon();
    void ShowResult(bool succeeded);
    void Fail(const QString& message);
    void UpdateControls();

    QPointer<RunEngine> m_engine;
    const BlockAddress& m_address;
    CPropertyExtBlockParam_Page* m_page = nullptr;
    bool m_isRunning = false;

    std::shared_ptr<CAction> m_action;
    Continuation m_continuation;
    /// The controller's reason for refusing the last request, or 0.
    int m_errorCode = 0;
    QTimer m_pollTimer;

    QPushButton* m_get;
    QPushButton* m_set;
    QLineEdit* m_result;
};

}  // namespace vexo
