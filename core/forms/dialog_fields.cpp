#include "core/forms/fields.h"

#include "core/platform/drawing.h"
#include "core/widgets/choosers.h"

#include <QLabel>
#include <QPushButton>

namespace vexo {
namespace {

class ColorButton : public QPushButton
{
public:
    void SetColor(Color color)
    {
        m_color = color;
        setToolTip(color.ToQColor().name());
        update();
    }

private:
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        Painter painter(this);
        DrawColorButton(painter, Rect::FromQRect(rect()).Deflated(4, 4), m_color, isDown(), isEnabled());
    }

    Color m_color;
};

class ColorField : public BoundField<Color>
{
public:
    explicit ColorField(Binding<Color> binding)
        : BoundField(std::move(binding))
        , m_button(new ColorButton)
    {
        m_button->setAutoDefault(false);
        m_button->setMinimumWidth(70);
        AddControl(m_button);
        connect(m_button, &QPushButton::clicked, this, [this] {
            if (const std::optional<QColor> chosen = ChooseColor(Get().ToQColor(), this)) {
                Take(Color::FromQColor(*chosen));
                Refresh();
            }
        });
    }

private:
    void Show(const Color& color) override { m_button->SetColor(color); }

    ColorButton* m_button;
};

class FontField : public BoundField<LOGFONT>
{
public:
    FontField(Binding<LOGFONT> binding, std::function<Color()> sampleColor)
        : BoundField(std::move(binding))
        , m_sample(new QLabel("Connect"))
        , m_sampleColor(std::move(sampleColor))
    {
        auto* button = new QPushButton("Select Font");
        button->setAutoDefault(false);
        AddControl(button, 0);
        connect(button, &QPushButton::clicked, this, [this] {
            if (const std::optional<QFont> chosen = ChooseFont(Get().ToQFont(), this)) {
                Take(LOGFONT::FromQFont(*chosen));
                Refresh();
            }
        });

        m_sample->setAlignment(Qt::AlignCenter);
        m_sample->setAutoFillBackground(true);
        m_sample->setFrameShape(QFrame::StyledPanel);
        m_sample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);  // a huge font is cut off
        m_sample->setMinimumSize(100, 40);
        AddControl(m_sample);
    }

private:
    /// A paler text cannot be read on white.
    static constexpr int kPaleGray = 190;

    void Show(const LOGFONT& font) override
    {
        const QColor text = m_sampleColor().ToQColor();
        QPalette colors = m_sample->palette();
        colors.setColor(QPalette::WindowText, text);
        colors.setColor(QPalette::Window, qGray(text.rgb()) > kPaleGray ? Qt::darkGray : Qt::white);
        m_sample->setPalette(colors);
        m_sample->setFont(font.ToQFont());
    }

    QLabel* m_sample;
    std::function<Color()> m_sampleColor;
};

}  // namespace

Field* MakeColorField(Binding<Color> binding)
{
    return new ColorField(std::move(binding));
}

Field* MakeFontField(Binding<LOGFONT> binding, std::function<Color()> sampleColor)
{
    return new FontField(std::move(binding), std::move(sampleColor));
}

}  // namespace vexo
