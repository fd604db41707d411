#include "services/history/store_link.h"

namespace vexo {

StoreLink::StoreLink(StoreSettings settings)
    : m_settings(std::move(settings))
    , m_clientLibrary(m_settings)
{}

std::optional<QString> StoreLink::Attempt(const std::function<void(HistoryStore&)>& work)
{
    if (m_store && !AttemptOnce(work))
        return std::nullopt;
    return AttemptOnce(work);
}

std::optional<QString> StoreLink::AttemptOnce(const std::function<void(HistoryStore&)>& work)
{
    try {
        if (!m_store)
            m_store.emplace(m_settings);
        work(*m_store);
        return std::nullopt;
    } catch (const std::exception& error) {
        m_store.reset();
        return QString::fromUtf8(error.what());
    }
}

}  // namespace vexo
