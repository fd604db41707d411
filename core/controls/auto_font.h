#pragma once

#include "core/platform/color.h"
#include "core/platform/font.h"

class QWidget;

namespace vexo {

/// A font with a text colour, which can be written as one line of a settings file.
/// Its fields are those of `LOGFONT`; `ToQFont` always gives the font that they describe.
class CAutoFont : public LOGFONT
{
public:
    explicit CAutoFont(QStringView faceName = u"Times New Roman");
    explicit CAutoFont(const LOGFONT& description)
        : LOGFONT(description)
    {}

    /// Sets the height of a character, whatever the sign; returns the previous height.
    int SetHeightA(int pixels);
    /// Returns whether it was bold.
    bool SetBold(bool bold);
    bool GetBold() const { return weight >= 500; }
    void SetLogFont(const LOGFONT& description) { LOGFONT::operator=(description); }
    void SetFontColor(Color color) { m_color = color; }
    Color GetFontColor() const { return m_color; }

    /// The thirteen numbers of the description, the face and the colour, separated by commas.
    QString ContractFont() const;
    /// Fields that the text lacks become 0 or empty. What follows its last comma is the colour.
    void ExtractFont(const QString& text);

    /// Asks the user for font and colour; false when the font was not chosen.
    bool GetFontFromDialog(QWidget* parent = nullptr);

private:
    Color m_color = kBlack;
};

}  // namespace vexo
