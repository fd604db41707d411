#include "services/history/store_link.h"

namespace vexo {

StoreLink::StoreLink(StoreSettings settings)
    : m_settings(std::move(settings))
    , m_clientLibrary(m_settings)
{}

std::optional<StoreFailure> StoreLink::Attempt(const std::function<void(HistoryStore&)>& work)
{
    if (m_store) {
        std::optional<StoreFailure> failure = AttemptOnce(work);
        if (!failure || failure->lostFile)
            return failure;
    }
    return AttemptOnce(work);
}

std::optional<StoreFailure> StoreLink::AttemptOnce(const std::function<void(HistoryStore&)>& work)
{
    try {
        if (!m_store)
            m_store.emplace(m_settings);
        work(*m_store);
        return std::nullopt;
    } catch (const StoreFileLost& error) {
        m_store.reset();
        return StoreFailure{QString::fromUtf8(error.what()), true};
    } catch (const std::exception& error) {
        m_store.reset();
        return StoreFailure{m_settings.Name() + ": " + QString::fromUtf8(error.what())};
    }
}

}  // namespace vexo
