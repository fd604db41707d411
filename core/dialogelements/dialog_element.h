#pragma once

#include "core/diagram/flowchart_entity.h"

namespace vexo {

/// What the dialog-style kinds share: a flag block of their own, the control font and the HTML line.
class DialogElement : public CFlowchartEntity
{
public:
    /// The base record, then the flag block. A kind's own fields follow.
    void Serialize(Archive& archive) override;
    /// A push button, unless the kind has a counterpart in HTML.
    QString Export() const override;

    bool IsHollow() const override { return false; }
    bool IsHaveTitle() const override { return false; }

protected:
    /// As `Serialize`, for a kind whose record has grown. True when the later fields follow.
    bool SerializeAndAnnounce(Archive& archive);

    /// Selects the control font at the present zoom, for black text without a background.
    void SelectControlFont(Painter& painter) const;
    /// A raised face with a centred caption.
    void DrawButtonFace(Painter& painter, const Rect& rect, const QString& caption) const;

    /// Puts the position for "%1", the name for "%2" and the title for "%3".
    QString FormatHtml(const char* pattern) const;
    /// The HTML line of a kind that only shows its title.
    QString ExportAsText() const;

    FlagBlock<100> m_flags{0};
};

}  // namespace vexo
