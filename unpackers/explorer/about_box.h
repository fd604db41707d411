#pragma once

#include <QDialog>
#include <QLabel>
#include <QUrl>

namespace vexo {

class StringTable;

/// A web or mail address that turns red and underlined under the mouse, and opens on a click.
class LinkLabel : public QLabel
{
public:
    enum class Kind { Web, Mail };

    LinkLabel(const QString& address, Kind kind);

    /// What a click hands to the desktop.
    QUrl Target() const;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetHot(bool isHot);

    Kind m_kind;
};

/// Names the explorer, its version and its purpose, and where to write to.
class TAbout : public QDialog
{
public:
    static constexpr char kWebAddress[] = "https://vexoplant.example/";
    static constexpr char kMailAddress[] = "support@vexoplant.example";

    TAbout(const StringTable& texts, QWidget* parent);
};

}  // namespace vexo
