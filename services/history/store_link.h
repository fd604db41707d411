#pragma once

#include "services/history/history_store.h"
#include "services/history/sql_connection.h"
#include "services/history/store_settings.h"

namespace vexo {

/// Runs work on the store, and connects to it whenever that is needed.
class StoreLink
{
public:
    explicit StoreLink(StoreSettings settings);

    /// Nothing when `work` succeeded, else the reason. It may run twice: a connection that the server closed
    /// while it lay idle is no failure.
    std::optional<QString> Attempt(const std::function<void(HistoryStore&)>& work);

private:
    std::optional<QString> AttemptOnce(const std::function<void(HistoryStore&)>& work);

    StoreSettings m_settings;
    ServerClientHold m_clientLibrary;
    std::optional<HistoryStore> m_store;
};

}  // namespace vexo
