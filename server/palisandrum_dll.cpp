#include "server/palisandrum_dll.h"

#include "core/platform/paths.h"
#include "core/platform/text.h"
#include "netcards/net_card.h"

namespace vexo {

CPalisandrumDLL::CPalisandrumDLL()
{
    m_library.Load(SharedLibrary::PathOf(GetProgramFolder(), "Palisandrum"));
}

std::vector<NetCard> CPalisandrumDLL::GetNetCardInfo() const
{
    constexpr qsizetype kMaxNameLength = 100;

    auto* const fill = m_library.Resolve<GetNetCardInfoFunction>("GetNetCardInfo");
    std::vector<NETCARDINFO> records(kMaxNetCards);
    records.resize(fill ? std::clamp(fill(records.data()), 0, kMaxNetCards) : 0);

    std::vector<NetCard> cards;
    for (const NETCARDINFO& record : records) {
        const QString name = QString::fromUtf16(record.name, kMaxNameLength).section(QChar(), 0, 0);
        if (!name.isEmpty())
            cards.push_back({name, ReadField(record.ip)});
    }
    return cards;
}

}  // namespace vexo
