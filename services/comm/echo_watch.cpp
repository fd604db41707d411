#include "services/comm/echo_watch.h"

#include <algorithm>

namespace vexo::comm {

void EchoWatch::Expect(QByteArrayView sent, bool mayBeItsOwnReply)
{
    m_sent = sent;
    m_matched = 0;
    m_isCopyHeard = false;
    m_teaches = !mayBeItsOwnReply;
    m_isWatching = !mayBeItsOwnReply || m_known == Echo::Echoes;
}

// The copy comes first, but in whatever pieces the adapter hands it over.
EchoWatch::Heard EchoWatch::Take(QByteArrayView bytes)
{
    if (!m_isWatching)
        return {{}, bytes};
    const QByteArrayView awaited = m_sent.sliced(m_matched);
    const auto matched = std::ranges::mismatch(bytes, awaited).in1 - bytes.begin();
    if (matched == awaited.size()) {
        m_isWatching = false;
        m_isCopyHeard = true;
        return {{}, bytes.sliced(matched)};
    }
    if (matched == bytes.size()) {
        m_matched += matched;
        return {};
    }
    m_isWatching = false;
    return {m_sent.first(m_matched), bytes};
}

std::optional<EchoWatch::Echo> EchoWatch::Conclude(bool answeredFirst)
{
    m_isWatching = false;
    m_sent = {};
    if (!m_teaches)
        return std::nullopt;
    // A reply behind bytes that were neither it nor the copy may follow a copy that came back mangled.
    const Echo learned = m_isCopyHeard ? Echo::Echoes : answeredFirst ? Echo::DoesNot : m_known;
    if (learned == m_known)
        return std::nullopt;
    m_known = learned;
    return learned;
}

}  // namespace vexo::comm
