#pragma once

#include "core/platform/net_server.h"
#include "server/palisandrum_dll.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;

namespace vexo {

struct ServerSettings;

/// A form above OK and Cancel that stays open until its content has been stored.
class ServerDialog : public QDialog
{
public:
    void accept() final;

protected:
    ServerDialog(const QString& caption, QWidget* parent);

    QFormLayout& Form() const { return *m_form; }

private:
    /// Tells the user why when it fails.
    virtual bool Store() = 0;

    QFormLayout* m_form;
};

/// Sets the two ports.
class PortDialog : public ServerDialog
{
public:
    PortDialog(ServerSettings& settings, QWidget* parent);

private:
    QLineEdit* AddPort(const QString& label, const char* name, int port);
    bool Store() override;

    ServerSettings& m_settings;
    QLineEdit* m_scadaPort;
    QLineEdit* m_controllerPort;
};

/// Chooses the adapter to listen on.
class NetCardDialog : public ServerDialog
{
public:
    NetCardDialog(ServerSettings& settings, const std::vector<NetCard>& cards, QWidget* parent);

private:
    bool Store() override;

    ServerSettings& m_settings;
    QComboBox* m_cards;
    QCheckBox* m_isFixed;
};

/// Chooses who starts the server.
class RunTypeDialog : public ServerDialog
{
public:
    explicit RunTypeDialog(QWidget* parent);

private:
    bool Store() override;

    QButtonGroup* m_choices;
};

/// When the configured address belongs to none of the adapters, says so and offers them.
void CheckNetCard(ServerSettings& settings, const std::vector<NetCard>& cards, QWidget* parent);

void ShowAboutServer();

}  // namespace vexo
