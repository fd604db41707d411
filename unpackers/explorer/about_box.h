#pragma once

#include <QDialog>

namespace vexo {

class StringTable;

/// Names the explorer, its version and its purpose.
class TAbout : public QDialog
{
public:
    TAbout(const StringTable& texts, QWidget* parent);
};

}  // namespace vexo
