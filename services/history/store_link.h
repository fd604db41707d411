#pragma once

#include "services/history/history_store.h"
#include "services/history/sql_connection.h"
#include "services/history/store_settings.h"

namespace vexo {

struct StoreFailure {
    QString reason;
    /// The file of the store was removed or replaced, so what it held is gone.
    bool lostFile = false;
};

/// Runs work on the store, and connects to it whenever that is needed.
class StoreLink
{
public:
    explicit StoreLink(StoreSettings settings);

    /// Nothing when `work` succeeded. It may run twice: a connection that the server closed while it lay
    /// idle is no failure. A lost file is, although a new one could be made at once.
    std::optional<StoreFailure> Attempt(const std::function<void(HistoryStore&)>& work);

private:
    std::optional<StoreFailure> AttemptOnce(const std::function<void(HistoryStore&)>& work);

    StoreSettings m_settings;
    ServerClientHold m_clientLibrary;
    std::optional<HistoryStore> m_store;
};

}  // namespace vexo
