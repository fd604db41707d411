#pragma once

#include "services/history/batch.h"

#include <QString>

#include <functional>

#include <vector>

namespace vexo {

/// A local file that keeps the rows which wait for the store when the program ends, so that the next start
/// delivers them. Only the store's thread uses it.
class WaitingFile
{
public:
    explicit WaitingFile(QString file);

    const QString& File() const { return m_file; }

    /// Replaces what the file held; a file that can't be written is replaced by a new one. False, with the
    /// reason, when neither works.
    bool Keep(const std::vector<Batch>& batches, QString* reason);
    /// What the file holds, in the order kept; nothing when there is no file. The file stays until `Forget`,
    /// so that an end before the rows are delivered loses nothing.
    /// `intern` gives the key that the rows are to point to.
    std::vector<Batch> Read(const std::function<const SeriesKey*(const SeriesKey&)>& intern);
    /// Notes the ids of the batches that `Read` gave, in its order, so that a delivery that is repeated after
    /// an end before `Forget` writes the same rows under the same ids. A file that can't be written is
    /// replaced by a new one that holds them. False, with the reason, when neither works.
    bool KeepIds(const std::vector<Batch>& batches, QString* reason);
    /// Removes the file for good: once it returns, no end of the program, nor a power cut, brings it back.
    void Forget();

private:
    bool Replace(const std::vector<Batch>& batches, QString* reason);

    QString m_file;
};

}  // namespace vexo
