#pragma once

#include <QColor>
#include <QFont>

#include <optional>

class QWidget;

// The desktop's colour and font dialogs, run as every dialog is: through the prompter.
namespace vexo {

std::optional<QColor> ChooseColor(const QColor& initial, QWidget* parent = nullptr);
std::optional<QFont> ChooseFont(const QFont& initial, QWidget* parent = nullptr);

}  // namespace vexo
