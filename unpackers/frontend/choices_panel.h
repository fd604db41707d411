#pragma once

#include "unpackers/frontend/unpack_choices.h"

#include <QWidget>

#include <functional>

class QAbstractButton;
class QCheckBox;

namespace vexo {

/// The command, the switches and the file restrictions, as three groups of buttons.
class ChoicesPanel : public QWidget
{
public:
    ChoicesPanel();

    const UnpackChoices& Choices() const { return m_choices; }
    /// Goes back to "-x" and nothing else.
    void Reset();

private:
    struct Caption {
        const char* name;
        const char* text;
        const char* toolTip;
    };

    QWidget* CreateCommands();
    QWidget* CreateSwitches();
    QWidget* CreateRestrictions();
    QCheckBox* CreateFlag(const Caption& caption, bool& flag);
    /// Checking this box asks for its value, and an empty answer clears it again.
    QCheckBox* CreateValue(const Caption& caption, QString& value, std::function<QString()> ask);
    QString AskExtraParameters();
    static void Label(QAbstractButton& button, const Caption& caption);

    UnpackChoices m_choices;
    QString m_lastExtraParameters;
    QAbstractButton* m_defaultCommand = nullptr;
    QCheckBox* m_extraParameters = nullptr;
};

}  // namespace vexo
