#pragma once

#include "core/model/project_content.h"

namespace vexo {

/// A project file of the older format, converted to the current model.
struct OlderProject {
    ProjectContent content;
    /// Whether the conversion added something that the file did not hold.
    bool isCompleted = false;
    /// Why reading stopped early, or empty. `content` then holds what came before.
    QString damage;
};

OlderProject ReadOlderProject(const QByteArray& bytes);

}  // namespace vexo
