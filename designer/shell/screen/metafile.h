#pragma once

#include "designer/shell/screen/emf_writer.h"

#include <QPaintDevice>

#include <memory>

namespace vexo::designer {

/// A paint device that records an enhanced metafile. Figures stay figures and texts become outlines, so that
/// no font is needed to show them; gradients and hatches become bitmaps.
class Metafile : public QPaintDevice
{
public:
    Metafile(QSize size, const QString& description);
    ~Metafile() override;

    QByteArray GetBytes() const { return m_writer.GetBytes(); }
    QPaintEngine* paintEngine() const override { return m_engine.get(); }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    EmfWriter m_writer;
    std::unique_ptr<QPaintEngine> m_engine;
};

}  // namespace vexo::designer
